#pragma once

#include <cstdint>

#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/draw/Fill.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Painter;

/// How a graphic's place on the screen differs from the frame before.
enum class Motion { Still, Moving, Scaling };

/// A component that is drawn, in the world or on a canvas alike. Those of one object are drawn in the
/// order of adding, under its children.
class Graphic : public Component {
 public:
  /// Its own tint; the object's `alpha` also covers the children.
  Color color;
  Fill fill;
  /// Whether a finger on the object's rectangle stops here, even when nothing of it can be seen.
  bool blocksTouches = false;

  virtual void Draw(const Painter& painter) const = 0;

 protected:
  explicit Graphic(Color color = kWhite) : color(color) {}

 private:
  friend class DrawList;

  /// Notes where it is drawn in this frame.
  Motion Track(const Affine& toPixels, const Rect& rect);

  struct Sighting {
    std::int64_t frame = -2;
    Vec2 origin{0}, scale{0}, size{0};
  };
  Sighting lastDrawn_;
};

/// The target of these is the graphic's object, so `tween::Cancel(object)` ends them too.
namespace tween {

Tween Tint(Graphic& graphic, Color to, float seconds);
/// The alpha of this graphic's colour, which leaves the children as they are.
Tween Fade(Graphic& graphic, float to, float seconds);
Tween FillTo(Graphic& graphic, float amount, float seconds);

}  // namespace tween
}  // namespace tavomi
