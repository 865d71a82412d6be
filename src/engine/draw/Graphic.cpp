/*
 * Tells how a graphic's place on the screen changed since the last frame, and animates its tint,
 * alpha and fill. `Track` swaps in the new sighting and compares it with the old one. The tweens
 * all go through `TweenOf`, which reaches the field by an accessor.
 */
#include "engine/draw/Graphic.h"

#include "engine/time/Time.h"

namespace tavomi {
namespace {

/// A resting body trembles by less than this many pixels.
constexpr float kStillPixels = 0.02f;
constexpr float kSameScale = 1e-4f;

bool Differs(Vec2 a, Vec2 b, float tolerance) {
  return std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance;
}

/// Moves a value of the graphic for as long as the graphic is there.
template <class T, class Access>
Tween TweenOf(Graphic& graphic, Access access, T to, float seconds) {
  // The component may go while its object stays. The getter then answers with the target value and
  // the setter does nothing.
  const Ref<Graphic> ref = graphic;
  return tween::Property(
      graphic.GetObject(), [=] { return ref ? access(*ref) : to; },
      [=](T value) {
        if (ref) access(*ref) = value;
      },
      to, seconds);
}

}  // namespace

Motion Graphic::Track(const Affine& toPixels, const Rect& rect) {
  // Only the diagonal is read, so turning a graphic also shows up as a change of scale.
  const Vec2 scale(toPixels.xAxis.x, toPixels.yAxis.y);
  const auto last = std::exchange(lastDrawn_, {Time::FrameCount(), toPixels.origin, scale, rect.Size()});
  // After a first sighting, a gap in the frames or a second sighting within one frame there is no
  // previous frame to compare with. The default of -2 keeps frame 0 from matching.
  if (last.frame != lastDrawn_.frame - 1) return Motion::Still;
  // The tolerance is relative: at a scale of 2 it is 0.0002.
  if (Differs(last.scale, scale, kSameScale * std::abs(scale.x)) ||
      Differs(last.size * scale, rect.Size() * scale, kStillPixels)) {
    return Motion::Scaling;
  }
  return Differs(last.origin, toPixels.origin, kStillPixels) ? Motion::Moving : Motion::Still;
}

namespace tween {

Tween Tint(Graphic& graphic, Color to, float seconds) {
  const auto color = [](Graphic& g) -> Color& { return g.color; };
  return TweenOf(graphic, color, to, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
  const auto alpha = [](Graphic& g) -> float& { return g.color.a; };
  return TweenOf(graphic, alpha, to, seconds);
}

Tween FillTo(Graphic& graphic, float amount, float seconds) {
  const auto filled = [](Graphic& g) -> float& { return g.fill.amount; };
  return TweenOf(graphic, filled, amount, seconds);
}

}  // namespace tween
}  // namespace tavomi
