/*
 * Steps once on a press, then after a hold repeats the step with a growing multiplier, until the
 * release cancels the timers and resets the multiplier.
 */
#include "versus/match/BetStepper.h"

#include <utility>

namespace tavomi {
namespace {

constexpr float kHoldDelay = 0.7f;
constexpr float kRepeatPeriod = 0.2f;
constexpr float kGrowPeriod = 1;

}  // namespace

void BetStepper::BetButtonDown(bool up) {
  const int delta = up ? kBetDelta : -kBetDelta;
  step_(delta);
  // Another press during a hold steps once, but starts no second repeat.
  if (!std::exchange(pressing_, true)) After(kHoldDelay, [this, delta] { Repeat(delta); });
}

void BetStepper::BetButtonUp() {
  CancelCalls();
  pressing_ = false;
  multiplier_ = 1;
}

// Held upwards, the steps are 5 coins at first, 10 after a second of repeating, then 15.
void BetStepper::Repeat(int delta) {
  Every("BetBtnHolded", kRepeatPeriod, kRepeatPeriod, [this, delta] { step_(delta * multiplier_); });
  Every("HoldingMultiplier", kGrowPeriod, kGrowPeriod, [this] { ++multiplier_; });
}

}  // namespace tavomi
