#include "engine/window/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/Engine.h"

namespace tavomi {
namespace {

/// After a longer stall the game slows down rather than jumps.
constexpr float kLongestFrame = 0.1f;
/// A frame this close to the usual length counts as exactly that, so that timer noise shakes nothing.
constexpr float kJitter = 0.002f;

}  // namespace

float FramePacer::AwaitFrame() {
  constexpr auto kFrame =
      std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<float>(Engine::kFrameSeconds));
  due_ = std::max(due_ + kFrame, WallClock::now());
  std::this_thread::sleep_until(due_);

  const WallClock::time_point now = WallClock::now();
  const float seconds = std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  if (std::abs(seconds - Engine::kFrameSeconds) < kJitter) return Engine::kFrameSeconds;
  return std::min(seconds, kLongestFrame);
}

}  // namespace tavomi
