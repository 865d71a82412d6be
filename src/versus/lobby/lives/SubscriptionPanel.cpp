#include "versus/lobby/lives/SubscriptionPanel.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "platform/Prefs.h"
#include "store/StoreWidgets.h"
#include "store/ads/AdIcon.h"
#include "store/ads/AdManager.h"
#include "store/ads/RewardedAdPopupHandler.h"
#include "store/purchases/PurchaseManager.h"
#include "store/shop/ConfirmSubscriptionScript.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "versus/lobby/lives/LivesDisplay.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kPurchaseSuccess{"lobby/subscribed"};
constexpr Vec2 kBarPosition{0, 370}, kBarSize{850, 230};
constexpr int kAdViewSource = 9;
constexpr float kCloseDelay = 0.7f, kFailureLockSeconds = 0.4f, kNewLifeDelay = 0.5f;

}  // namespace

SubscriptionPanel::SubscriptionPanel(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "SubscriptionPanel", {0, -30}, {LobbyScreen::kPanelWidth, 1180}),
             {.coversPanels = true}),
      title_(AddTitlePill(popup_.panel, "", palette::kBlue, 640)),
      noAdGroup_(popup_.panel.AddChild("NoAdGroup", kBarPosition)),
      adBar_(AddBox(popup_.panel, kBarPosition, kBarSize).GetObject()),
      adBarText_(AddLabel(adBar_, {-25, 0}, {400, 200}, "", type::kValue.Sized(42).Left())),
      adButton_(AddButton(adBar_, "LifeForAd", {295, 0}, {200, 150}, "", palette::kGreen)),
      adIcon_(AddAdIcon(adButton_.Face(), {}, 84, palette::kOnAccent)),
      monthly_(AddOffer(-220, StoreItemCode::SUBSCRIPTION_MONTH)),
      permanent_(AddOffer(220, StoreItemCode::SUBSCRIPTION_UNLIMITED)),
      confirmation_(lobby, AddConfirmSubscription(lobby.canvas, {0, -25}).GetObject(),
                    {.seconds = 0.4f, .coversPanels = true}),
      rewardedAdsPopup_(AddRewardedAdPopup(lobby.canvas)),
      confetti_(AddConfetti(lobby.canvas, {0, 200})) {
  Object& panel = popup_.panel;
  AddPicture(noAdGroup_, {-320, 0}, {190, 190}, "store/unlimited");
  AddLabel(noAdGroup_, {115, 0}, {620, kBarSize.y}, GetText("SubscriptionPanelDesc"), type::kBody.Left());
  AddPicture(adBar_, {-325, 0}, {140, 140}, "lobby/skull-on");
  adButton_.OnClick([this] { ShowAdPanel(); });
  AddLabel(panel, {0, 185}, {850, 80}, GetText("SubscriptionOffersTxt"), type::kQuiet);
  AddLink(panel, "AboutSubscription", {0, -505}, 800, GetText("SubscriptionDetailsLink"),
          [this] { ShowSubConfirmPanel(); });
  AddCloseButton(panel, [this] { HideSubscriptionPanel(); });

  confirmation_.panel.Get<ConfirmSubscriptionScript>()->Answered.Connect(*this, [this](bool buy) {
    buy ? BuySubscriptionBtnPressed(StoreItemCode::SUBSCRIPTION_MONTH) : HideSubConfirmPanel();
  });
  for (const LobbyPopup* popup : {&popup_, &confirmation_}) {
    popup->Cover().OnClick([&lobby] { lobby.InputBlockerTouched(); });
  }
  Data().purchases.CompletedInLobby.Connect(*this,
                                            [this](bool, StoreItemCode code) { PurchaseComplete(code); });
}

Button& SubscriptionPanel::AddOffer(float x, StoreItemCode item) {
  const bool forever = item == StoreItemCode::SUBSCRIPTION_UNLIMITED;
  Object& card = AddBox(popup_.panel, {x, -160}, {410, 550}).GetObject();
  AddPicture(card, {0, 145}, {280, 190}, forever ? kSubscriptionCoin : kSubscriptionTicket);
  AddLabel(card, {0, -30}, {370, 120},
           forever ? GetText("StoreUnlimitedTitle") : GetText("MonthlySubscriptionTitle"),
           type::kValue.Sized(42));
  Button& buy =
      AddButton(card, forever ? "BuyPermanent" : "BuyMonthly", {0, -180}, {350, 130},
                std::string(PurchaseManager::kNoPrice), forever ? palette::kGold : palette::kViolet);
  buy.Caption().overrideColorTags = true;
  return buy.OnClick([this, item] { BuySubscriptionBtnPressed(item); });
}

void SubscriptionPanel::Start() {
  if (PurchaseManager::Instance().IsInitialized()) return IAPinit();
  AdManager::Instance().UserIsPremiumCallback = {*this, [this](bool) { IAPinit(); }};
}

void SubscriptionPanel::IAPinit() {
  const PurchaseManager& store = PurchaseManager::Instance();
  monthly_.SetText(store.GetLocalizedPrice(StoreItemCode::SUBSCRIPTION_MONTH));
  permanent_.SetText(store.GetLocalizedPrice(StoreItemCode::SUBSCRIPTION_UNLIMITED));
}

// Opening and closing.

void SubscriptionPanel::ShowSubscriptionPanel() {
  if (!lobby_.CanInteract || lobby_.Matching()) return;
  if (lobby_.Account().CanSignIn()) return lobby_.Account().login.ShowTavomiLoginPanel(true);
  Show(/*fromBtn=*/true);
  AnalyticsManager::LogEvent(Event::Versus_Promo_Panel_Open);
}

void SubscriptionPanel::Show(bool fromBtn) {
  if (lobby_.MatchmakingUp()) return;
  noAdGroup_.SetActive(fromBtn);
  adBar_.SetActive(!fromBtn);
  adBarText_.text = GetText("LifeForAdTxt");
  adIcon_.StartPulse();
  SetTopping(fromBtn ? TextKey("SubscriptionPanelTitle") : TextKey("NoLivesTitle"), /*red=*/false);
  lobby_.HideAccountSettings();
  popup_.SlideIn();
}

void SubscriptionPanel::HideSubscriptionPanel() {
  if (IsUp() && lobby_.TakeLock()) popup_.SlideOut();
}

bool SubscriptionPanel::CloseTopmost() {
  if (rewardedAdsPopup_.ShowingAdPanel()) {
    rewardedAdsPopup_.DismissBtnPressed();
  } else {
    confirmation_.IsUp() ? HideSubConfirmPanel() : HideSubscriptionPanel();
  }
  return IsUp();
}

void SubscriptionPanel::SetTopping(std::string_view titleKey, bool red) {
  title_.text = GetText(titleKey);
  title_.GetObject().GetInParents<Slab>()->SetPaint(red ? palette::kRed : palette::kBlue);
}

// Subscribing.

void SubscriptionPanel::BuySubscriptionBtnPressed(StoreItemCode item) {
  AudioManager::AudioTouch();
  PurchaseManager& store = PurchaseManager::Instance();
  if (!store.IsInitialized() || !lobby_.TakeLock()) return;
  SetTopping(TextKey("SubscriptionPanelTitle"), /*red=*/false);
  store.BuyItem(item);
}

void SubscriptionPanel::ShowSubConfirmPanel() {
  if (!confirmation_.IsUp() && lobby_.TakeLock()) confirmation_.SlideIn();
}

void SubscriptionPanel::HideSubConfirmPanel() {
  if (confirmation_.IsUp() && lobby_.TakeLock()) confirmation_.SlideOut();
}

void SubscriptionPanel::PurchaseComplete(StoreItemCode code) {
  if (confirmation_.IsUp()) confirmation_.SlideOut();
  if (code != StoreItemCode::SUBSCRIPTION_MONTH && code != StoreItemCode::SUBSCRIPTION_UNLIMITED) {
    if (code == StoreItemCode::NONE) SetTopping(TextKey("PurchaseFailedTitle"), /*red=*/true);
    return lobby_.CanInteractAgain(kFailureLockSeconds);
  }
  lobby_.Lives().SetSubscriptionUI();
  AudioManager::PlayEffect2(kPurchaseSuccess);
  confetti_.GetObject().BringToFront();
  confetti_.Play();
  After(kCloseDelay, [this] {
    lobby_.CanInteract = true;
    HideSubscriptionPanel();
  });
}

// A life for an ad.

void SubscriptionPanel::ShowAdPanel() {
  if (!lobby_.CanInteract) return;
  rewardedAdsPopup_.GetObject().BringToFront();
  rewardedAdsPopup_.ShowAdPanel(
      AdPanelMode::NoVersusLives, [this] { HideSubscriptionPanel(); }, [this] { AdBtnPressed(); });
}

void SubscriptionPanel::AdBtnPressed() {
  AudioManager::AudioTouch();
  if (Data().profile.VersusLives >= kMaxVersusLives || !lobby_.TakeLock()) return;
  AdManager& ads = AdManager::Instance();
  if (!ads.IsVideoReady(AdPlacement::RewardedVideoVersus)) return LifeAdResult(VideoResult::Failed);
  Data().reports.LogAdView(kAdViewSource);
  ads.TryShowVideo(AdPlacement::RewardedVideoVersus,
                   {*this, [this](VideoResult result) { LifeAdResult(result); }});
}

void SubscriptionPanel::LifeAdResult(VideoResult result) {
  lobby_.CanInteract = true;
  if (result != VideoResult::Finished) {
    SetTopping(TextKey("NoLivesTitle"), /*red=*/true);
    adBarText_.text = GetText("AdFailedTxtMerged");
    return;
  }
  int& lives = Data().profile.VersusLives;
  lives = std::min(lives + 1, kMaxVersusLives);
  Prefs::SetInt(pref::kLifeBeforeAd, -1);
  Prefs::Save();
  Data().SaveData();
  After(kNewLifeDelay, [this] { lobby_.Lives().UpdateSkulls(); });
  rewardedAdsPopup_.HideAdPanel();
  HideSubscriptionPanel();
}

}  // namespace tavomi
