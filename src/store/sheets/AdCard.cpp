/*
 * Builds the card and runs it by one tween, which counts the seconds left down to 0. That tween,
 * the close button and the back key all end in Close, which removes the card and tells the ad
 * service whether a reward is due. The count runs in real time, so stopped game time does not hold
 * it up.
 */
#include "store/sheets/AdCard.h"

#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kRewardedSeconds = 5, kInterstitialSeconds = 2;

constexpr std::array kTips{TextKey("AdCardTipLongWords"), TextKey("AdCardTipLowStacks"),
                           TextKey("AdCardTipDaily"), TextKey("AdCardTipZen"), TextKey("AdCardTipTryBadge")};

void Close(Object& canvas, bool rewardEarned) {
  canvas.Destroy();
  Platform::Get().ads.CloseCard(rewardEarned);
}

void AddTip(Object& page) {
  // The record must already hold the unit now shown. The first card gets tip 1 - 1 = 0, and the
  // sixth gets 5 % 5 = 0, so the tips start over.
  const std::size_t shownBefore = Platform::Get().ads.record.shownUnits.size() - 1;
  Object& card = AddPanel(page, "Tip", {0, 90}, {900, 940});
  AddTitlePill(card, GetText("AdCardTitle"), palette::kGold, 440);
  AddPicture(card, {0, 150}, {380, 380}, "store/bulb");
  AddLabel(card, {0, -240}, {780, 320}, GetText(kTips[shownBefore % kTips.size()]), type::kHeading);
  AddLabel(page, {0, -790}, {900, 100}, GetText("AdCardNote"), type::kCaption);
}

}  // namespace

void ShowAdCard(AdKind kind) {
  const BuildScope building;
  const bool rewarded = kind == AdKind::Rewarded;
  Object& canvas = CreateServiceCanvas("AdCard", [rewarded](Object& self) {
    // The back key has no effect on an interstitial, which leaves by time alone.
    if (rewarded) Close(self, false);
  });
  Object& page = AddBackdrop(canvas, palette::kBackground);
  AddTip(page);
  if (rewarded) {
    Button& close = AddRoundButton(page, "CloseAd", {-110, -110}, 120, icons::kClose);
    close.OnClick([&canvas] { Close(canvas, false); }).GetObject().Anchor({1, 1});
  }

  const float seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  ProgressBar& bar = AddProgressBar(page, {0, -500}, {780, 36}, palette::kGreen);
  Label& count = AddLabel(page, {0, -590}, {900, 80}, {}, type::kValue);
  const auto show = [&bar, &count, seconds, rewarded](float left) {
    // The bar fills as time passes: with 2 of 5 seconds left it stands at 1 - 2 / 5 = 0.6.
    bar.SetValue(1 - left / seconds);
    // Rounded up, so 4.2 seconds left reads as 5, and 0 shows only at the very end.
    const int whole = static_cast<int>(std::ceil(left));
    count.text = rewarded ? GetText("AdCardRewardIn", whole) : GetText("AdCardBackIn", whole);
  };
  show(seconds);
  tween::Value(canvas, seconds, 0, seconds, show).RealTime().Then([&canvas, rewarded] {
    // Sitting out the whole time earns the reward, but just on a rewarded card.
    Close(canvas, rewarded);
  });
}

}  // namespace tavomi
