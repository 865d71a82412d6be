/*
 * Steps a 64-bit state and derives integers and floats from its scrambled high bits.
 */
#include "engine/base/Random.h"

#include "engine/base/Math.h"

namespace tavomi {

// SplitMix64.
std::uint32_t Random::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales 32 random bits to the span, so `max` is never reached: from 0 to 6, a draw of 2^31
  // gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float Random::Float(float min, float max) {
  constexpr float kLargest = (1 << 24) - 1;
  return Lerp(min, max, static_cast<float>(Next() >> 8) / kLargest);
}

}  // namespace tavomi
