#include "store/daily/DailyCard.h"

#include "engine/base/Random.h"
#include "store/ads/AdIcon.h"
#include "store/ads/OfferLook.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kHalfFlipSeconds = 0.15f, kScaleUp = 1.05f, kMarkSeconds = 0.2f;

Sprite CoinFor(int coins) {
  if (coins > 45) return "store/coin-gold";
  if (coins < 16) return "store/coin-bronze";
  return "store/coin-silver";
}

}  // namespace

DailyCard::DailyCard()
    : coins(DailyCoinsFor(Rng().Int(0, kHighestDailyDraw + 1))),
      face_(GetObject().Add<Image>("store/card-back")),
      adMark_(AddBox(GetObject(), {0, 7}, {170, 170}, offer::kBanner.background, kFullyRound).GetObject()),
      adIcon_(AddAdIcon(adMark_, {}, 96)) {
  adMark_.SetActive(false);
  MakePressable(GetObject(), [this] { Pressed.Emit(); });
}

void DailyCard::ShowAdMark(bool shown) {
  if (shown == adMark_.IsActive()) return;
  adMark_.SetActive(shown);
  if (!shown) return;
  adMark_.scale = Vec2(0);
  tween::Scale(adMark_, 1, kMarkSeconds).With(Ease::OutBack);
  adIcon_.Pulse();
  adIcon_.StartPulse();
}

Routine DailyCard::TurnAway() {
  tween::TurnY(GetObject(), 90, kHalfFlipSeconds).With(Ease::InQuad);
  tween::Scale(GetObject(), kScaleUp, kHalfFlipSeconds);
  co_await Seconds(kHalfFlipSeconds);
}

void DailyCard::ShowFace() {
  Object& card = GetObject();
  card.touchable = false;
  ShowAdMark(false);
  face_.SetSprite("store/card-open");
  AddPicture(card, {0, 65}, {150, 150}, CoinFor(coins));
  AddLabel(card, {0, -85}, {220, 120}, std::to_string(coins), type::kTitle.Sized(88).In(palette::kOnAccent));

  tween::Cancel(card);
  card.turn.y = -90;
  tween::TurnY(card, 0, kHalfFlipSeconds).With(Ease::OutQuad);
  tween::Scale(card, 1, kHalfFlipSeconds);
}

}  // namespace tavomi
