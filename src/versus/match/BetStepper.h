#pragma once

#include <functional>

#include "engine/time/Actor.h"

namespace tavomi {

/// Turns presses of the bet's two buttons into steps: one at once, and ever larger ones while it is held.
class BetStepper : public Actor {
 public:
  static constexpr int kBetDelta = 5;

  /// `step` is given the coins to add, which are negative for the lower button.
  explicit BetStepper(std::function<void(int)> step) : step_(std::move(step)) {}

  void BetButtonDown(bool up);
  void BetButtonUp();

 private:
  void Repeat(int delta);

  std::function<void(int)> step_;
  int multiplier_ = 1;
  bool pressing_ = false;
};

}  // namespace tavomi
