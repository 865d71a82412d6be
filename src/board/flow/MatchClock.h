#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/time/Time.h"

namespace tavomi {

/// The time played, in game time, without the lessons.
class MatchClock {
 public:
  void StartTime() { startedAt_ = Time::Now(); }

  void MatchTimePaused(bool paused) {
    if (paused == pausedAt_.has_value()) return;
    if (pausedAt_) pausedTime_ += Time::Now() - *pausedAt_;
    pausedAt_ = paused ? std::optional(Time::Now()) : std::nullopt;
  }

  /// Whole seconds. A pause is taken off only once it has ended.
  int CurMatchTime() const { return RoundToInt(Time::Now() - startedAt_ - pausedTime_); }

 private:
  double startedAt_ = 0;
  double pausedTime_ = 0;
  std::optional<double> pausedAt_;
};

}  // namespace tavomi
