#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace tavomi::synth {

inline constexpr int kSampleRate = 44100;

struct Frame {
  float left = 0, right = 0;
};

/// Stereo sound at `kSampleRate`, where 1 is full scale.
using Track = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

}  // namespace tavomi::synth
