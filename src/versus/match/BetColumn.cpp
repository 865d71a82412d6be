/*
 * Draws one side of the bet panel, mirrored by multiplying x positions with side_. An offer
 * colours the amount and slides a tag out from beneath it, and withdrawing reverses both.
 */
#include "versus/match/BetColumn.h"

#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Paint kSetColor{Color::Hex(0xf4aa62), palette::kAmberText.light};
/// The tag comes out from under the amount.
constexpr float kTagHiddenX = 220, kTagShownX = 388;
constexpr float kTagSeconds = 0.4f;

Label& AddAmount(Object& panel, float x) {
  Object& well = AddBox(panel, {x, BetColumn::kAmountY}, {280, 150}).GetObject();
  return AddLabel(well, {}, {250, 130}, "0", type::kTitle.Sized(96)).NoWrap();
}

}  // namespace

// Members are built in declaration order, which puts the tag before the amount that covers it.
// Hidden, the tag spans 145 to 295 inside the well's 50 to 330; shown, it spans 313 to 463, and
// the shift of 8 centres its content on the visible part.
BetColumn::BetColumn(Object& panel, float side, const Bettor& bettor)
    : side_(side),
      coins_(bettor.coins),
      coinsLeft_(AddLabel(panel, {side * kX, 215}, {340, 60}, CoinText(coins_), type::kQuiet)),
      tag_(AddBox(panel, {side * kTagHiddenX, kAmountY}, {150, 110}, palette::kAmber, 24).GetObject()),
      offer_(AddLabel(tag_, {side * 8, -20}, {120, 56}, "", type::kValue.Sized(44).In(palette::kOnAccent))
                 .NoWrap()),
      amount_(AddAmount(panel, side * kX)) {
  AddTierCoin(panel, {side * kX, 420}, 150, bettor.tier);
  AddLabel(panel, {side * kX, 292}, {350, 84}, bettor.name, type::kValue);
  AddIcon(tag_, {side * 8, 26}, 36, icons::kCheck, palette::kOnAccent);
  tag_.SetActive(false);
}

void BetColumn::ShowAmount(int amount) const { amount_.text = std::to_string(amount); }

void BetColumn::ShowOffer(int amount) {
  ShowAmount(amount);
  Skin(amount_, kSetColor);
  // Counts from the full coins_, which never change, so offers do not add up: with 500 coins, 120
  // leaves 380 and a later 80 leaves 420.
  coinsLeft_.text = CoinText(coins_ - amount);
  offer_.text = amount_.text;
  tag_.SetActive(true);
  // A withdrawal still sliding would hide the tag when it ends.
  slide_.Cancel();
  slide_ = tween::MoveX(tag_, side_ * kTagShownX, kTagSeconds).With(Ease::OutQuad);
}

void BetColumn::WithdrawOffer() {
  Skin(amount_, palette::kText);
  slide_.Cancel();
  slide_ = tween::MoveX(tag_, side_ * kTagHiddenX, kTagSeconds).With(Ease::InQuad).Then([&tag = tag_] {
    tag.SetActive(false);
  });
}

}  // namespace tavomi
