#include "store/daily/DailyRewardManager.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Global.h"
#include "engine/draw/Canvas.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "store/StoreWidgets.h"
#include "store/ads/AdManager.h"
#include "store/daily/DailyBalance.h"
#include "store/daily/DailyCard.h"
#include "widgets/Widgets.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {
namespace {

constexpr AdPlacement kPlacement = AdPlacement::RewardedVideoDailyReward;
constexpr int kAdViewSource = 6;

constexpr float kShownY = -160, kHiddenY = -1900;
/// Its title clears the main menu's phrase banner on the shortest screen, while its lower edge, which
/// reaches further below its place than its top does above, covers the row of small buttons on the
/// tallest.
constexpr Vec2 kPanelSize{980, 958};
constexpr float kPanelPivotY = 1 - 458 / kPanelSize.y;
constexpr float kCardPitch = 303, kCardY = -58;
constexpr float kTapLockSeconds = 0.3f, kFlipDelay = 0.1f;
constexpr std::string_view kLock = "UnlockUI", kDrumming = "StartDrumming";

constexpr Clip kPopIn{"store/slide-in"}, kPopOut{"store/slide-out"};
constexpr Clip kDrumRoll{"store/drum-roll"}, kHappy{"store/card-won"}, kSplash{"store/splash"};
constexpr float kDrumStartVolume = 0.2f, kDrumFullVolume = 0.5f, kDrumStep = 0.005f, kDrumStepSeconds = 0.1f;

constexpr int kConfettiCount = 40;
constexpr float kConfettiSeconds = 1, kConfettiFadeSeconds = 0.25f;

/// The banner of the title: wider in German, and taller in German and Italian.
Vec2 BannerSize(LangCode lang) {
  switch (lang) {
    case LangCode::German: return {865, 160};
    case LangCode::Italian: return {800, 160};
    default: return {800, kTitlePillHeight};
  }
}

void Report(ActionType action) {
  AnalyticsManager::LogEvent(Event::Daily_Reward_Panel, {{EventProperty::Action, action}});
}

void Credit(int coins) {
  Data().AddTavocoins(coins);
  Data().SaveData();
}

}  // namespace

void DailyRewardManager::Show(Callback<void()> DailyRewardGiven) {
  auto& instance = Global<Ref<DailyRewardManager>>();
  if (dailyOut()) return;
  if (!instance) {
    const BuildScope building;
    instance = Canvas::Create("DailyReward", order::kDailyPanel).Add<DailyRewardManager>();
  }
  instance->rewardGiven_ = std::move(DailyRewardGiven);
  instance->ShowDailyPanelInstance();
}

DailyRewardManager* DailyRewardManager::Instance() { return Global<Ref<DailyRewardManager>>().Get(); }

bool DailyRewardManager::dailyOut() { return Instance() && Instance()->panel_.IsActive(); }

DailyRewardManager::DailyRewardManager()
    : dimmer_(AddDimmer(GetObject())),
      panel_(AddPanel(GetObject(), "Popup", {}, kPanelSize)),
      popup_(panel_, kShownY, kHiddenY),
      balance_(panel_.AddChild("Balance", {0, 316}).Add<DailyBalance>()),
      drumRoll_(GetObject().Add<AudioSource>(kDrumRoll).SetLoop(true).SetVolume(kDrumStartVolume)) {
  panel_.pivot.y = kPanelPivotY;
  const Vec2 banner = BannerSize(Data().langVal);
  AddTitlePill(panel_, GetText("DailyPanelTitle"), palette::kViolet, banner.x, banner.y);
  AddLabel(panel_, {0, 202}, {880, 80}, GetText("DailyPanelHint"), type::kQuiet.Sized(40));
  AddButton(panel_, "CloseDaily", {0, -365}, {560, 150}, GetText("StoreClose")).OnClick([this] {
    BottomBtnPress();
  });
  for (int place = -1; DailyCard * &card : cards_) {
    card = &panel_.AddChild(fmt::format("Card{}", place + 2), {place * kCardPitch, kCardY}).Add<DailyCard>();
    card->Pressed.Connect(*this, [this, card] { CardPressed(*card); });
    ++place;
  }
}

void DailyRewardManager::ShowDailyPanelInstance() {
  dimmer_.Show(SlidingPopup::kDimAlpha);
  popup_.Show();
  TitleState::Get().Hold(*this);
  balance_.Refresh();
  if (Prefs::GetInt(pref::kSfxMode, 1) == 1) {
    AudioManager::PlayEffect3(kPopIn);
    StartDrumming();
  }
  Report(ActionType::Open);
}

void DailyRewardManager::UpdateDailyCanvas() { balance_.Refresh(); }

void DailyRewardManager::StartDrumming() {
  drumRoll_.Play();
  Cancel(kDrumming);
  Every(kDrumming, kDrumStepSeconds, kDrumStepSeconds,
        [this] { drumRoll_.SetVolume(std::min(drumRoll_.Volume() + kDrumStep, kDrumFullVolume)); });
}

bool DailyRewardManager::CanInteract() const {
  return popup_.IsUp() && !popup_.IsMoving() && !IsPending(kLock);
}

void DailyRewardManager::CardPressed(DailyCard& card) {
  AdManager& ads = AdManager::Instance();
  if (!CanInteract() || card.claimed || ads.ShowingAd()) return;
  After(kLock, kTapLockSeconds, [] {});
  if (cardsOpened_ == 0) {
    Credit(card.coins);
    Open(card);
    rewardGiven_();
  } else if (adPicksLeft_ > 0 && ads.IsVideoReady(kPlacement)) {
    WatchAdFor(card);
  }
  crash::LeaveBreadcrumb("Daily reward card pressed");
}

void DailyRewardManager::WatchAdFor(DailyCard& card) {
  --adPicksLeft_;
  Data().reports.LogAdView(kAdViewSource);
  // The ad pays even when the panel has gone by then.
  const auto adFinished = [panel = Ref(*this), &card, coins = card.coins](VideoResult result) {
    if (result == VideoResult::Finished) Credit(coins);
    if (!panel || !panel->popup_.IsUp()) return;
    if (result == VideoResult::Finished)
      panel->Open(card);
    else
      panel->PutAdBtns();
  };
  AdManager::Instance().TryShowVideo(kPlacement, {Data(), adFinished});
}

void DailyRewardManager::Open(DailyCard& card) {
  card.claimed = true;
  Run(FlipCard(&card, ++cardsOpened_ == std::ssize(cards_)));
}

Routine DailyRewardManager::FlipCard(DailyCard* card, bool last) {
  co_await Seconds(kFlipDelay);
  drumRoll_.Stop();
  AudioManager::PlaySingle(kHappy);
  AudioManager::PlayEffect2(kSplash);
  const AdManager& ads = AdManager::Instance();
  if (!ads.adsRemoved && ads.IsVideoReady(kPlacement))
    AnalyticsManager::AddToUserProperty(UserProperty::Rewarded_Ads_Shown);

  co_await card->TurnAway();
  card->ShowFace();
  PutConfeti(card->GetObject().position);
  balance_.AnimPlusTxt(card->coins);
  PutAdBtns();
  Report(last ? ActionType::Daily_Second_Card : ActionType::Daily_First_Card);
}

void DailyRewardManager::PutAdBtns() {
  for (DailyCard* card : cards_) card->ShowAdMark(!card->claimed && adPicksLeft_ > 0);
}

void DailyRewardManager::PutConfeti(Vec2 position) {
  Particles& confetti = AddConfetti(panel_, position, kConfettiCount);
  confetti.Play();
  Object& object = confetti.GetObject();
  tween::Fade(object, 0, kConfettiFadeSeconds).Delay(kConfettiSeconds - kConfettiFadeSeconds);
  object.DestroyAfter(kConfettiSeconds);
}

void DailyRewardManager::BottomBtnPress() {
  if (!CanInteract()) return;
  dimmer_.Hide();
  popup_.Hide();
  AudioManager::PlayEffect3(kPopOut);
  crash::LeaveBreadcrumb("Closing daily reward canvas");
  After(SlidingPopup::kSeconds, [this] { AnimOutEnd(); });
}

void DailyRewardManager::AnimOutEnd() {
  Report(ActionType::Close);
  TitleState::Get().Release(*this);
  drumRoll_.Stop();
  Cancel(kDrumming);
  if (cardsOpened_ > 0) GetObject().Destroy();
}

}  // namespace tavomi
