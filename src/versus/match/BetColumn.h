#pragma once

#include <string>

#include "engine/anim/Tween.h"

namespace tavomi {

class Label;

struct Bettor {
  /// Safe to show as it is.
  std::string name;
  int tier = 0;
  int coins = 0;
};

/// One player's half of the bet panel: who it is, the amount on their stepper, and the tag of their offer.
class BetColumn {
 public:
  static constexpr float kX = 190;
  static constexpr float kAmountY = -50;

  /// `side` is -1 for the left and 1 for the right.
  BetColumn(Object& panel, float side, const Bettor& bettor);

  void ShowAmount(int amount) const;
  void ShowOffer(int amount);
  void WithdrawOffer();

 private:
  float side_;
  int coins_;
  Label& coinsLeft_;
  Object& tag_;
  Label& offer_;
  Label& amount_;
  Tween slide_;
};

}  // namespace tavomi
