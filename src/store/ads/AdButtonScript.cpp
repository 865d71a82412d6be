/*
 * Runs the coin offer at the bottom edge of its parent, from reveal to payout. `WillShowAdBanner`
 * fixes the coin amount and the texts, and a press on the watch button goes through `AdManager`,
 * whose result comes back to `HandleAdResult` to pay or to turn the banner red. `pressable_` and a
 * short timer decide whether a press counts. With ads removed the same path runs, but the result
 * arrives at once and no ad plays.
 */
#include "store/ads/AdButtonScript.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "store/ads/AdIcon.h"
#include "store/ads/AdManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr AdPlacement kPlacement = AdPlacement::RewardedVideoSoloGameOver;
constexpr int kAdViewSource = 1;

constexpr Vec2 kSize{880, 176};
// The anchor is the parent's bottom edge, so the banner spans 24 to 200 units above it (112 - 88
// to 112 + 88). At -200 its top lies at -112, below that edge.
constexpr float kShownY = AdButtonScript::kHeight - kSize.y / 2, kDismissedY = -200;
constexpr float kDismissSeconds = 0.4f, kPressLockSeconds = 0.8f;
constexpr offer::BannerColors kFailed{offer::kFailedBanner, Color::Bytes(255, 112, 124)};

struct Reward {
  Sprite icon;
  std::string_view subtitle;
  std::array<int, 13> coinsByTier;
};

/// From `Low` to `High`.
constexpr std::array<Reward, 3> kRewards{{
    {"icons/coin", TextKey("GameOverAdSubtitleLow"), {10, 10, 15, 20, 20, 30, 30, 40, 40, 50, 60, 70, 80}},
    {"store/coins-stack",
     TextKey("GameOverAdSubtitleMid"),
     {10, 15, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90}},
    {"store/coins-pile",
     TextKey("GameOverAdSubtitleHigh"),
     {10, 15, 20, 25, 30, 35, 40, 50, 60, 70, 80, 90, 100}},
}};

// `None` is 0, and 0 - 1 wraps round to the largest `size_t`, so the one bounds check turns it
// away along with values past `High`.
const Reward* RewardOf(AdRewardType type) {
  const auto index = static_cast<std::size_t>(type) - 1;
  return index < kRewards.size() ? &kRewards[index] : nullptr;
}

}  // namespace

// `Mid` at tier 4 gives 25; tier 13 or -1 gives 0.
int GetRewardVal(AdRewardType type, int tier) {
  const Reward* reward = RewardOf(type);
  return reward && tier >= 0 && tier < std::ssize(reward->coinsByTier) ? reward->coinsByTier[tier] : 0;
}

AdButtonScript::AdButtonScript()
    : icon_(AddPicture(GetObject(), {-367, 0}, {112, 112}, {})),
      title_(AddLabel(GetObject(), {-70, 36}, {450, 76}, {}, type::kValue.Sized(42).In(kWhite).Left())),
      subtitle_(AddLabel(GetObject(), {-70, -38}, {450, 80}, {}, type::kCaption.Sized(32).In(kWhite).Left())),
      watch_(AddButton(GetObject(), "WatchCoinAd", {243, 0}, {150, 132}, {})),
      watchIcon_(AddAdIcon(watch_.Face(), {}, 72)),
      dismiss_(AddIconButton(GetObject(), "DismissCoinAd", {375, 0}, {92, 132}, icons::kClose)) {
  watch_.OnClick([this] { Watch(); });
  dismiss_.OnClick([this] { Dismiss(); });
}

void AdButtonScript::WillShowAdBanner(AdRewardType type) {
  const Reward* reward = RewardOf(type);
  if (!reward) return;
  const bool premium = AdManager::Instance().adsRemoved;
  if (!premium) AnalyticsManager::AddToUserProperty(UserProperty::Rewarded_Ads_Shown);
  AnalyticsManager::LogEvent(Event::Rewarded_Ad_Banner_Open,
                             {{EventProperty::Ad_ID, Taxonomy::AdPlacement::Game_Over_Panel}});

  // The amount is fixed here and paid out by `HandleAdResult`, so the coins match the title even
  // if the selected tier changes in between.
  rewardValue_ = GetRewardVal(type, Data().progress.selectedTier);
  title_.text = premium ? GetText("AdsRemovedTopTxt")
                        : fmt::format("{}{} tavocoins", GetText("GameOverAdTitle"), rewardValue_);
  subtitle_.text = premium ? GetText("AdsRemovedBottomTxt") : GetText(reward->subtitle);
  icon_.SetSprite(reward->icon);
  Recolor(offer::kBanner);
  GetObject().SetActive(true);
  watchIcon_.StartPulse();
  pressable_ = true;
}

void AdButtonScript::HideAds() { GetObject().SetActive(false); }

void AdButtonScript::Watch() {
  AudioManager::AudioTouch();
  if (!pressable_ || IsPending("PressLock")) return;
  // The timer does nothing when it ends; only its name matters, as `IsPending` turns presses away
  // for 0.8 seconds.
  After("PressLock", kPressLockSeconds, [] {});
  AdManager& ads = AdManager::Instance();
  if ((ReadyToGo && !ReadyToGo()) || ads.ShowingAd()) return;
  if (!ads.IsVideoReady(kPlacement)) return ShowFailed();
  Data().reports.LogAdView(kAdViewSource);
  ads.TryShowVideo(kPlacement, {*this, [this](VideoResult result) { HandleAdResult(result); }});
}

void AdButtonScript::Dismiss() {
  AudioManager::AudioTouch();
  // Cleared before the slide, so the watch button is dead while the banner is still moving away.
  pressable_ = false;
  tween::MoveY(GetObject(), kDismissedY, kDismissSeconds).With(Ease::OutQuad).Then([this] { HideAds(); });
}

void AdButtonScript::HandleAdResult(VideoResult result) {
  // A skipped ad gets the same red banner as a failed one. `pressable_` stays true, so the player
  // can try again.
  if (result != VideoResult::Finished) return ShowFailed();
  Data().purchases.AdReward(rewardValue_);
  HideAds();
}

void AdButtonScript::ShowFailed() {
  title_.text = GetText("AdFailedTxtUp");
  subtitle_.text = LangManager::Lang() == LangCode::Portuguese ? GetText("AdFailedTxtDown")
                                                               : GetText("NoAdAvailableDescDown");
  icon_.SetSprite(offer::kSadFace);
  Recolor(kFailed);
}

void AdButtonScript::Recolor(offer::BannerColors colors) {
  // Needs a `Graphic` on the banner's own object, which `AddAdBanner` provides with its panel.
  Skin(*GetObject().Get<Graphic>(), colors.background);
  watch_.SetPaint(colors.button);
  dismiss_.SetPaint(colors.background.Shaded(0.8f));
}

AdButtonScript& AddAdBanner(Object& parent) {
  Object& banner = AddPanel(parent, "AdBanner", {0, kShownY}, kSize, offer::kBanner.background, kSlabRadius);
  banner.Anchor({0.5f, 0}).SetActive(false);
  return banner.Add<AdButtonScript>();
}

}  // namespace tavomi
