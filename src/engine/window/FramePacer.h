#pragma once

#include <chrono>

namespace tavomi {

/// Holds a loop to 60 frames a second by the wall clock.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds that it should cover.
  float AwaitFrame();

 private:
  using WallClock = std::chrono::steady_clock;

  WallClock::time_point due_ = WallClock::now();
  WallClock::time_point last_ = due_;
};

}  // namespace tavomi
