/*
 * Computes easing curves from a table that holds only the in form of each family. The out form is
 * its mirror image, and the in-out form joins a half-size in curve to a half-size out curve. The
 * table must keep the family order of the enum, as Eased derives its index from the enum value.
 */
#include "engine/anim/Ease.h"

#include "engine/base/Math.h"

namespace tavomi {
namespace {

constexpr float kOvershoot = 1.70158f;
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// Neighbouring arcs meet at height 1: where x is 1, the first gives 1 and the second 0.25 + 0.75.
float BounceOut(float t) {
  const auto arc = [x = t * 2.75f](float centre, float low) { return (x - centre) * (x - centre) + low; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

using Curve = float (*)(float);

constexpr Curve kInCurves[] = {
    [](float t) { return 1 - std::cos(Radians(90 * t)); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return Back(t, kOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // Linear must return here: its value is 24, and 24 / 3 = 8 lies past the eight curves.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return std::clamp(t, 0.f, 1.f);
  if (ease == Ease::InOutBack) return InOut([](float x) { return Back(x, kInOutOvershoot); }, t);

  // OutCubic is 7: 7 / 3 = 2 picks the cube and 7 % 3 = 1 the out form, so t = 0.5 gives 1 - 0.125
  // = 0.875.
  const Curve in = kInCurves[static_cast<int>(ease) / 3];
  switch (static_cast<int>(ease) % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return InOut(in, t);
  }
}

}  // namespace tavomi
