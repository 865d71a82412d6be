#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

/// Counts a gift's cooldown down by the second, also on a tab that is hidden.
class GiftCountdown : public Actor {
 public:
  /// The first tick comes at once, and shows a second less. A running count starts again.
  void Start(int seconds);
  bool IsRunning() const { return IsPending(kTick); }

  /// With the time left as a clock shows it.
  Signal<const std::string&> Ticked;
  /// A second after the count has shown 0.
  Signal<> Finished;

 private:
  static constexpr std::string_view kTick = "CountDownTick";

  void Tick();

  int curSecs_ = 0;
};

}  // namespace tavomi
