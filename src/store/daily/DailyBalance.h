#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

class CoinAmount;
class Label;

/// The daily panel's balance, beside which a "+ N" rises and then flies into it.
class DailyBalance final : public Component {
 public:
  DailyBalance();

  /// The profile's coins, at once.
  void Refresh();
  /// For coins that are already in the profile. It cuts short the one before.
  void AnimPlusTxt(int coins);

 private:
  Routine Add(int coins);

  CoinAmount& amount_;
  Label& plus_;
};

}  // namespace tavomi
