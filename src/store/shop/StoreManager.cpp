/*
 * Runs the store scene: it connects the screen's controls, sells the products and celebrates what
 * was bought or given. A tap on a price goes through BuyBtnPressed, and for the monthly
 * subscription through a confirmation too, to StartPurchase; the outcome comes back to
 * PurchaseComplete through the profile's CompletedInStore signal. waitingPurchaseCallback_ spans
 * that path and keeps purchases to one at a time. CanChange holds back tabs, price buttons and
 * leaving while the gift popup moves or the store slides out, and StoreGifts asks the same check.
 */
#include "store/shop/StoreManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Touchable.h"
#include "store/purchases/Catalogue.h"
#include "store/purchases/PurchaseManager.h"
#include "store/shop/ConfirmSubscriptionScript.h"
#include "store/shop/FreeTavocoinsBannerHandler.h"
#include "store/shop/PurchaseBtnScript.h"
#include "store/shop/StoreMoreInfoBtn.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

using enum StoreItemCode;

constexpr Clip kSlideIn{"store/slide-in"}, kSlideOut{"store/slide-out"}, kCheers{"store/cheers"};
constexpr float kSlideSeconds = 0.5f;
/// Lets the click be heard before the store's sheet comes.
constexpr float kPurchaseDelay = 0.1f;
constexpr float kConfettiSeconds = 1;
/// How long a badge's card takes to go.
constexpr float kCardSeconds = 0.3f;

}  // namespace

StoreManager& StoreManager::Create() {
  StoreManager& store = CreateScreen().Add<StoreManager>();
  AddMenuPage(store.GetObject(), GetText("StoreHeading"), palette::kAmber, store, [&store](bool androidBack) {
    // The back key first closes a card that is out, and the page stays for the time the card takes
    // to go. Only if closeCard had nothing to close does the key leave the store.
    if (androidBack && store.closeCard()) return PageExit::Staying(kCardSeconds);
    return store.SceneAnimOut();
  });
  return store;
}

// Members are built in the order of their declaration. screen_ has to come first, because gifts_
// connects to its tiles and banner and purchaseButtons_ collects the buttons laid out in it.
StoreManager::StoreManager()
    : screen_(GetObject()),
      gifts_(GetObject(), screen_),
      popups_(GetObject()),
      confetti_(AddConfettiRain(GetObject(), kConfettiSeconds)),
      purchaseButtons_(screen_.panel.FindAll<PurchaseBtnScript>()) {
  ConnectControls();
  ShowSection();
  gifts_.CanChange = {*this, [this] { return CanChange(); }};
  gifts_.CoinsGiven.Connect(*this, [this] { Celebrate(); });
  Data().purchases.CompletedInStore.Connect(*this, [this](StoreItemCode code) { PurchaseComplete(code); });
}

void StoreManager::ConnectControls() {
  for (std::size_t section = 0; section < screen_.tabs.size(); ++section) {
    TouchableOf(screen_.tabs[section].button->GetObject())
        .Click.Connect(*this, [this, section](const Pointer&) { ChangeSection(section); });
  }
  for (PurchaseBtnScript* button : purchaseButtons_)
    button->Pressed.Connect(*this, [this, button] { BuyBtnPressed(button->ButtonCode); });
  for (StoreMoreInfoBtn* tile : screen_.tiles)
    tile->InfoPressed.Connect(*this, [this, tile] { MoreInfoWanted.Emit(tile->badge); });
  screen_.restore.OnClick([this] { RestorePurchasesButtonPressed(); });
  popups_.confirmation.Answered.Connect(*this, [this](bool buy) { BuySubscriptionConfirm(buy); });
}

// The constructor only builds and connects; ownership, balance and cooldowns are read from the
// profile here. The last call also gives the try buttons their first text.
void StoreManager::OnFirstFrame() {
  tween::MoveY(screen_.panel, StoreScreen::kShownY, kSlideSeconds).With(Ease::OutQuint);
  AudioManager::PlayEffect3(kSlideIn);
  for (PurchaseBtnScript* button : purchaseButtons_) button->InitBtn();
  for (StoreMoreInfoBtn* tile : screen_.tiles) tile->ShowOwnership();
  screen_.balance.Set(Data().profile.TotalScore);
  Data().reports.LogStoreOpened();
  gifts_.UpdateBadgeGiftStates();
}

void StoreManager::OnFrame() {
  // Asked anew on each frame, so neither the popups nor the gifts have to report when their dimmer
  // comes or goes.
  if (popups_.CoversScreen() || gifts_.CoversScreen())
    TitleState::Get().Hold(*this);
  else
    TitleState::Get().Release(*this);
}

PageExit StoreManager::SceneAnimOut() {
  if (!CanChange()) return PageExit::Staying();
  // Never set back: from here on CanChange is false, so a tab, a price button or a second exit
  // cannot disturb the slide out.
  leaving_ = true;
  AudioManager::PlayEffect3(kSlideOut);
  tween::MoveY(screen_.panel, StoreScreen::kHiddenY, kSlideSeconds).With(Ease::InQuint);
  return PageExit::Leaving(kSlideSeconds);
}

void StoreManager::ChangeSection(std::size_t section) {
  if (section == curSection_ || !CanChange()) return;
  curSection_ = section;
  AudioManager::AudioTouch();
  // The colours of a failed video do not outlast a change of tab.
  if (screen_.freeCoins.FailedMode()) screen_.freeCoins.SetDefaultColors();
  ShowSection();
}

void StoreManager::ShowSection() {
  for (const StoreScreen::Tab& tab : screen_.tabs) {
    // The tabs are told apart by address, so the loop has to go over references; a copy would
    // never match.
    const bool open = &tab == &screen_.tabs[curSection_];
    Skin(*tab.button, open ? palette::kRaised : palette::kPanel);
    Skin(*tab.caption, open ? palette::kText : palette::kQuietText);
    tab.page->SetActive(open);
  }
}

void StoreManager::BuyBtnPressed(StoreItemCode code) {
  if (!CanChange()) return;
  // This comes before the check for a waiting purchase, so the confirmation opens even then;
  // BuySubscriptionConfirm makes that check once the player answers.
  if (code == SUBSCRIPTION_MONTH) return popups_.ShowSubscriptionConfirmation();
  if (waitingPurchaseCallback_)
    return log::Debug("already waiting for another purchase callback on the store manager.");
  if (!PurchaseManager::Instance().IsInitialized()) return popups_.ShowPurchaseErrorPanel();
  StartPurchase(code);
}

// While another purchase is waiting, either answer brings the error panel in place of the
// confirmation. After a yes the confirmation stays up until PurchaseComplete hides it.
void StoreManager::BuySubscriptionConfirm(bool buy) {
  if (waitingPurchaseCallback_)
    popups_.ShowPurchaseErrorPanel();
  else if (buy)
    StartPurchase(SUBSCRIPTION_MONTH);
  else
    popups_.HideSubscriptionConfirmation();
}

void StoreManager::StartPurchase(StoreItemCode code) {
  AudioManager::AudioTouch();
  // Set before the delay and not inside it, so that a second tap within that tenth of a second is
  // already refused.
  waitingPurchaseCallback_ = true;
  After(kPurchaseDelay, [code] {
    AnalyticsManager::LogEvent(Event::IAP_Started, {{EventProperty::Item_To_Purchase, code}});
    PurchaseManager::Instance().BuyItem(code);
  });
}

// Cancellations arrive here as well as products. USER_CANCELLED frees the store for the next
// purchase and shows nothing, while a code that is neither a pack, a sold badge nor a special ends
// in the error panel without confetti.
void StoreManager::PurchaseComplete(StoreItemCode code) {
  waitingPurchaseCallback_ = false;
  AnalyticsManager::LogEvent(Event::IAP_Finished, {{EventProperty::Item_To_Purchase, code}});
  if (code == USER_CANCELLED) return;

  if (IsCoinPack(code)) {
    ButtonOf(code).AnimTavocoinsBought();
  } else if (IsSoldBadge(code) || IsSpecial(code)) {
    popups_.HideSubscriptionConfirmation();
    ButtonOf(code).SetAsOwned();
    // The unlimited subscription makes the monthly one owned too. The tiles then ask the profile
    // which badges are owned, so the purchase must be recorded there before this signal comes.
    if (code == SUBSCRIPTION_UNLIMITED) ButtonOf(SUBSCRIPTION_MONTH).SetAsOwned();
    for (StoreMoreInfoBtn* tile : screen_.tiles) tile->ShowOwnership();
  } else {
    return popups_.ShowPurchaseErrorPanel();
  }
  Celebrate();
}

void StoreManager::RestorePurchasesButtonPressed() {
  AudioManager::AudioTouch();
  // A restore counts as running until its callback comes, and further presses do no more than
  // click.
  if (popups_.IsRestoring()) return;
  popups_.SetRestoring(true);
  const auto finished = [this](bool success) {
    popups_.SetRestoring(false);
    if (!success) popups_.ShowPurchaseErrorPanel();
  };
  PurchaseManager::Instance().RestorePurchases({*this, finished});
}

// The code must belong to a product with a button in this store, as the search result is used
// directly. One star is for the iterator, the other for the pointer it finds.
PurchaseBtnScript& StoreManager::ButtonOf(StoreItemCode code) const {
  return **std::ranges::find(purchaseButtons_, code, &PurchaseBtnScript::ButtonCode);
}

void StoreManager::Celebrate() {
  screen_.balance.Set(Data().profile.TotalScore);
  confetti_.Play();
  AudioManager::PlayEffect2(kCheers);
}

}  // namespace tavomi
