#pragma once

#include "widgets/Labels.h"

namespace tavomi {

/// The coin and a number, as markup for any label or button.
std::string CoinText(std::int64_t coins);

/// Keeps its object's label showing a number of coins.
class CoinAmount final : public Component {
 public:
  CoinAmount(Label& label, int coins);

  int Shown() const { return shown_; }
  /// Ends a running count.
  void Set(int coins);
  Tween CountTo(int coins, float seconds);

 private:
  void Show(int coins);

  Label& label_;
  int shown_ = 0;
  Tween count_;
};

CoinAmount& AddCoinAmount(Object& parent, Vec2 position, Vec2 size, int coins,
                          const TypeStyle& style = type::kHeading);

}  // namespace tavomi
