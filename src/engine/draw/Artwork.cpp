/*
 * Turns SVG files from the assets folder into pictures of a requested pixel size. `Of` looks a
 * sprite's name up in a shared gallery and loads the file the first time. The constructor cuts the
 * text at the end of the root tag, works out the size and draws a small probe. `Rasterise` then
 * writes new attributes into that cut, so one stored text serves for different sizes.
 */
#include "engine/draw/Artwork.h"

#include <SDL_image.h>

#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace tavomi {
namespace {

/// A picture that shows nothing at this size is taken for broken.
constexpr int kProbeSize = 32;

struct Gallery {
  std::map<std::string, std::optional<Artwork>, std::less<>> byName;
};

/// The numbers of an attribute; none when the tag lacks it or gives a percentage.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
  auto at = tag.find(attribute + '=');
  // The name must follow a space, or `width` would be found inside `stroke-width`.
  while (at != tag.npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
    at = tag.find(attribute + '=', at + 1);
  }
  if (at == tag.npos) return {};
  tag.remove_prefix(std::min(tag.size(), at + attribute.size() + 2));
  std::string value(tag.substr(0, tag.find_first_of("\"'")));
  if (value.ends_with('%')) return {};
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

std::optional<Artwork> Load(std::string_view name) {
  const auto path = Engine::Get().AssetsDir() / "art" / (std::string(name) + ".svg");
  try {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("it can't be opened");
    std::ostringstream text;
    text << file.rdbuf();
    return Artwork(text.str());
  } catch (const std::runtime_error& error) {
    log::Error("The picture {} can't be used: {}", path.string(), error.what());
    return std::nullopt;
  }
}

}  // namespace

const Artwork* Artwork::Of(Sprite sprite) {
  if (!sprite) return nullptr;
  auto& byName = Global<Gallery>().byName;
  auto found = byName.find(sprite.Name());
  // A failure is stored too, so a bad file is read and logged once. Map entries don't move, so the
  // pointer given out outlasts later loads.
  if (found == byName.end()) found = byName.emplace(sprite.Name(), Load(sprite.Name())).first;
  return found->second ? &*found->second : nullptr;
}

// Knows only the sprites that `Of` has been asked for so far.
std::vector<std::string> Artwork::Missing() {
  std::vector<std::string> names;
  for (const auto& [name, artwork] : Global<Gallery>().byName) {
    if (!artwork) names.push_back(name);
  }
  return names;
}

Artwork::Artwork(std::string_view svg) {
  const auto begin = svg.find("<svg"), end = svg.find('>', begin);
  // Without `<svg`, `begin` is npos and the search from there gives npos as well, so this check
  // covers both.
  if (end == svg.npos || svg.find("</svg>", end) == svg.npos) throw std::runtime_error("it is no whole SVG");
  head_ = svg.substr(0, end);
  tail_ = svg.substr(end);

  const std::string_view root = svg.substr(begin, end - begin);
  const auto width = NumbersOf(root, "width"), height = NumbersOf(root, "height");
  const auto viewBox = NumbersOf(root, "viewBox");
  if (viewBox.size() == 4) size_ = {viewBox[2], viewBox[3]};
  if (!width.empty() && !height.empty()) size_ = {width[0], height[0]};
  if (size_.x <= 0 || size_.y <= 0) throw std::runtime_error("it has no size");
  // `Rasterise` overrides width and height, so the original coordinates must be kept in a viewBox:
  // a 64 by 32 picture gets `0 0 64 32`.
  if (viewBox.size() != 4) head_ += fmt::format(R"( viewBox="0 0 {} {}")", size_.x, size_.y);

  // A failed rasterisation gives a clear bitmap, so this catches that as well as a picture with
  // nothing visible.
  if (std::ranges::none_of(Rasterise(kProbeSize, kProbeSize).pixels, &Pixel::a)) {
    throw std::runtime_error("it shows nothing");
  }
}

// The library's own scaling keeps the shape and rounds the size up; of repeated attributes it takes the last.
Bitmap Artwork::Rasterise(int width, int height) const {
  const std::string svg =
      fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", head_, width, height, tail_);
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // The stream only points into `svg`, which must outlive it, and the loader leaves closing it to
  // the caller.
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);

  Bitmap bitmap(width, height);
  if (surface && surface->w >= width && surface->h >= height) {
    SDL_ConvertPixels(width, height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch());
  }
  SDL_FreeSurface(surface);
  return bitmap;
}

}  // namespace tavomi
