#pragma once

#include <algorithm>

namespace tavomi {

/// The Fat Burner's meter: letters fill it through three stages, and it burns when it runs over.
struct FireMeter {
  static constexpr int kPerStage = 11;
  static constexpr int kBurnAt = 3 * kPerStage;

  /// Says whether it ran over. What was too much stays in it.
  constexpr bool Add(int letters) {
    Stack += letters;
    if (Stack < kBurnAt) return false;
    Stack -= kBurnAt;
    return true;
  }
  constexpr void Drain() { Stack = std::max(0, Stack - 1); }

  /// From 0 to 2. A stage shows as full before the next begins.
  constexpr int Stage() const { return std::min((Stack - 1) / kPerStage, 2); }
  /// After a burn, a full stage already shows as the next.
  constexpr int StageAfterBurn() const { return std::min(Stack / kPerStage, 2); }
  constexpr float FillAmount() const { return static_cast<float>(Stack - Stage() * kPerStage) / kPerStage; }

  int Stack = 0;
};

}  // namespace tavomi
