/*
 * Shows the balance beside a "+ N" text that follows the coins as they land and is then merged
 * into the total. `Collect` counts up, `Merge` waits, slides the text across and rereads the
 * balance from the profile. The match's merge and that of an ad's reward can overlap and share the
 * same text; `gotReward_` decides between them in favour of the ad.
 */
#include "match/result/CoinPurse.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/draw/Clipper.h"
#include "match/result/ResultRules.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kCoinOut{"result/coin-out"}, kCoinPlus{"result/coin-plus"}, kCreditAudio{"result/credit"};
constexpr Sprite kCredit{"result/credit"}, kCreditHeart{"result/credit-heart"}, kHeart{"result/heart"};

constexpr Vec2 kRowSize{820, 130};
constexpr float kTextX = 225;
// Out of sight: the row's clipped area ends at -65, and a label 100 high centred here reaches up
// only to -70.
constexpr float kTextHiddenY = -120;
constexpr float kTextMergedX = -275;
constexpr float kSlideSeconds = 0.3f;

Object& AddRow(Object& card) {
  return AddBox(card, {0, 115}, kRowSize).GetObject().Anchor({0.5f, 0}).Add<Clipper>().GetObject();
}

}  // namespace

// `adjustment_` is a child of the "+ N" text, so it moves and fades along with it.
CoinPurse::CoinPurse(Object& card)
    : card_(card),
      row_(AddRow(card)),
      mark_(AddPicture(row_, {-335, 0}, Vec2(80), icons::kCoin).GetObject()),
      total_(AddLabel(row_, {-120, 0}, {310, 100}, "", type::kHeading.Left()).NoWrap()),
      plus_(AddLabel(row_, {kTextX, kTextHiddenY}, {290, 100}, "", type::kHeading.Right()).NoWrap()),
      adjustment_(AddPicture(plus_.GetObject(), {}, Vec2(76), {})) {}

void CoinPurse::Open(const Winnings& winnings) {
  winnings_ = winnings;
  ShowBalance();
}

CoinFlight CoinPurse::Spill(const Object& from, int coins, Sprite look) const {
  CoinFlight flight(card_);
  flight.Spill(from, CoinRate(coins), look);
  if (coins > 0) AudioManager::PlayEffect2(kCoinOut);
  return flight;
}

void CoinPurse::SlideTextIn() {
  Object& text = plus_.GetObject();
  // A merge may still be moving or fading this same text, and would go on doing so after the reset
  // below.
  tween::Cancel(text);
  text.position = {kTextX, kTextHiddenY};
  text.alpha = 1;
  adjustment_.SetSprite({});
  Skin(plus_, palette::kAmberText);
  ShowFigure(0);
  tween::MoveY(text, 0, kSlideSeconds).With(Ease::OutCubic);
}

Routine CoinPurse::Collect(CoinFlight flight, int coins) {
  // The number of coins in the air needn't equal `coins`, so the end figure is fixed beforehand.
  // For 20 coins, 15 arrivals count to 15 and the last line jumps to 20; with 25 the text stops at
  // 20.
  const int exact = figure_ + coins;
  co_await flight.FlyTo(mark_, [this, exact] {
    PlayArrival();
    ShowFigure(std::min(figure_ + 1, exact));
  });
  ShowFigure(exact);
}

Routine CoinPurse::GiveAway(CoinFlight flight, const Object& to) {
  co_await flight.FlyTo(to, [this] { PlayArrival(); });
}

void CoinPurse::ShowBalance() { ShowTotal(Data().profile.TotalScore); }

Routine CoinPurse::Merge(bool isReward) {
  // An ad's reward takes the text over from the match's own coins.
  const auto superseded = [this, isReward] { return gotReward_ && !isReward; };

  co_await Seconds(1);
  if (!gotReward_) ShowAdjustment();
  co_await Seconds(2);
  if (superseded()) co_return;
  tween::MoveX(plus_.GetObject(), kTextMergedX, kSlideSeconds).With(Ease::InCubic);
  tween::Fade(plus_.GetObject(), 0, kSlideSeconds).With(Ease::InQuad);
  co_await Seconds(0.15f);
  if (superseded()) co_return;
  ShowBalance();
  tween::Scale(total_.GetObject(), 1.1f, 0.1f).PingPong(2);
}

Routine CoinPurse::PayReward(const Object& from, int value) {
  gotReward_ = true;
  coinAudio_ = false;
  // The reward is already in the profile, so it is taken off for display. With 500 there and a
  // reward of 50, the row shows 450, the text counts to 50, and the merge brings 500.
  ShowTotal(Data().profile.TotalScore - value);
  SlideTextIn();
  // Runs alongside the flight below, so the coins should have landed within its three seconds.
  Run(Merge(true));

  CoinFlight flight(card_);
  flight.Spill(from, AdRewardCoinRate(value));
  AudioManager::PlayEffect2(kCoinOut);
  co_await Seconds(0.9f);
  co_await Collect(flight, value);
}

void CoinPurse::ShowAdjustment() {
  // A paid continue takes precedence: with a credit card as well, only the icon differs and the
  // bonus isn't added to the figure. With neither, the text stays as it is.
  if (winnings_.paidToContinue) {
    adjustment_.SetSprite(winnings_.creditCard ? kCreditHeart : kHeart);
    Skin(plus_, palette::kRedText);
  } else if (winnings_.creditCard) {
    AudioManager::PlayEffect2(kCreditAudio);
    adjustment_.SetSprite(kCredit);
    Skin(plus_, palette::kGreenText);
    ShowFigure(figure_ + CreditCardBonus(winnings_.TavocoinsWon));
  } else {
    return;
  }
  Object& icon = adjustment_.GetObject();
  // Measured after the figure has changed, because a longer text moves the left edge the icon is
  // set against.
  icon.position.x = plus_.Layout().Bounds().min.x - icon.size.x * 0.75f;
  icon.scale = Vec2(0);
  tween::Scale(icon, 1, 0.4f).With(Ease::OutBack);
}

void CoinPurse::ShowFigure(int figure) {
  figure_ = figure;
  plus_.text = fmt::format("+ {}", figure);
}

void CoinPurse::ShowTotal(int coins) { total_.text = GroupedNumber(coins); }

void CoinPurse::PlayArrival() {
  // Only the first arrival makes a sound, in `Collect` and `GiveAway` alike, until `PayReward`
  // clears the flag.
  if (!std::exchange(coinAudio_, true)) AudioManager::PlayEffect2(kCoinPlus);
}

}  // namespace tavomi
