#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace tavomi {

/// The real time for which a shake holds each of its offsets.
inline constexpr float kShakeStepSeconds = 0.03f;

/// A random offset of up to `magnitude` each way, which dies away over the last quarter of `progress`.
inline Vec2 ShakeOffset(float magnitude, float progress) {
  const float reach = magnitude * (1 - std::clamp(4 * progress - 3, 0.f, 1.f));
  return Vec2{Rng().Float(-1, 1), Rng().Float(-1, 1)} * reach;
}

}  // namespace tavomi
