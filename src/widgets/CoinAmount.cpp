/*
 * Formats coin counts as markup and keeps a label's text and the remembered number in step, as
 * both are set in `Show`.
 */
#include "widgets/CoinAmount.h"

#include <fmt/core.h>

#include "widgets/Icons.h"

namespace tavomi {

std::string CoinText(std::int64_t coins) {
  // The no-break space keeps the coin and its number on one line.
  return fmt::format("<sprite={}>\u00a0{}", icons::kCoin.Name(), GroupedNumber(coins));
}

CoinAmount::CoinAmount(Label& label, int coins) : label_(label) { Show(coins); }

void CoinAmount::Show(int coins) {
  shown_ = coins;
  label_.text = CoinText(coins);
}

CoinAmount& AddCoinAmount(Object& parent, Vec2 position, Vec2 size, int coins, const TypeStyle& style) {
  Label& label = AddLabel(parent, position, size, {}, style).NoWrap();
  return label.GetObject().Add<CoinAmount>(label, coins);
}

}  // namespace tavomi
