#include "engine/draw/Sprite.h"

#include <set>

#include "engine/draw/Artwork.h"

namespace tavomi {

Sprite::Sprite(std::string_view name) {
  // Not a Global: a sprite may be a constant that outlasts the engine.
  static std::set<std::string, std::less<>> names;
  const auto found = names.find(name);
  name_ = found != names.end() ? *found : *names.emplace(name).first;
}

Vec2 Sprite::NativeSize() const {
  const Artwork* artwork = Artwork::Of(*this);
  return artwork ? artwork->Size() : Vec2(0);
}

std::vector<std::string> Sprite::Missing() { return Artwork::Missing(); }

}  // namespace tavomi
