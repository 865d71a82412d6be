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
  void Set(int coins) { Show(coins); }

 private:
  void Show(int coins);

  Label& label_;
  int shown_ = 0;
};

CoinAmount& AddCoinAmount(Object& parent, Vec2 position, Vec2 size, int coins,
                          const TypeStyle& style = type::kHeading);

}  // namespace tavomi
