/*
 * Runs the unlock popup from its slide in to its slide out. Both public ways to open it pass
 * through Open, and sale_ then decides whether the main button buys something or just closes the
 * popup. The flag sliding_ is raised at the start of a slide and turns away other requests until
 * the slide ends. The gift banner under the cards is put away while the popup is up and asked back
 * when it closes.
 */
#include "badges/loadout/BadgesDescHandler.h"

#include "badges/loadout/BadgeManager.h"
#include "badges/loadout/Sounds.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "store/purchases/PurchaseManager.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kShownY = -212;
constexpr float kHiddenY = -1600;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBackdropAlpha = 0.4f;
constexpr float kCelebrationSeconds = 0.5f;
constexpr std::string_view kRestoreDelay = "restoreDelay";

// Falls back to a fixed text while the store has no price to give, whether it answers with an
// empty string or with kNoPrice.
std::string CreditCardPrice() {
  const std::string price = PurchaseManager::Instance().GetLocalizedPrice(StoreItemCode::BADGE_CREDITCARD);
  return price.empty() || price == PurchaseManager::kNoPrice ? GetText("CreditUnlockPrice") : price;
}

}  // namespace

BadgesDescHandler::BadgesDescHandler(BadgeManager& manager, Object& parent)
    : manager_(manager),
      backdrop_(AddDimmer(parent)),
      view_(parent),
      gift_(view_.group, "UnlockGift", {0, -470}, view_.group.size.x) {
  // The dimmer must let touches through, or it would take the taps meant for the cards around the
  // popup.
  backdrop_.GetObject().touchable = false;
  view_.group.position.y = kHiddenY;
  view_.group.SetActive(false);
  view_.main.OnClick([this] { DismissBadgesDesc(); });
  view_.back.OnClick([this] { DissmissBadgesBack(true); });
  view_.restore.OnClick([this] { RestorePurchases(); });
  gift_.Watch.Connect(*this, [this] { OnGiftBadgeAdBtnPressed(); });
  // A shade duller than the banner's under the cards.
  gift_.failedButton = Color::Bytes(225, 112, 124);
}

bool BadgesDescHandler::Open(BadgeId badge) {
  manager_.boost.DismissAdPanel();
  // Tests and raises the flag in one step. A popup at rest accepts a new subject without closing
  // first, and since it already stands at kShownY only its contents change.
  if (std::exchange(sliding_, true)) return false;
  badge_ = badge;
  AudioManager::PopupIn();
  backdrop_.Show(kBackdropAlpha, kSlideSeconds);
  view_.group.SetActive(true);
  tween::MoveY(view_.group, kShownY, kSlideSeconds).With(Ease::OutCubic).Then([this] {
    // Cleared first, as the dismissal below would be refused during a slide. The choice can end
    // while the popup slides in, and then it leaves as soon as it has arrived.
    sliding_ = false;
    if (manager_.done.ChoiceIsOver()) DissmissBadgesBack(false);
  });
  manager_.gifts.HideGiftBannerForBadgeDesc();
  gift_.ShowOffer(badge, false);
  // The popup has its own gift offer, shown for a real badge that is not lent already while a gift
  // is left. For a slot the badge is None, so the offer stays hidden.
  gift_.group.SetActive(IsBadge(badge) && manager_.gifts.CanHaveAnyGift() && !IsBadgeFree(badge));
  return true;
}

void BadgesDescHandler::OpenForBadge(BadgeId badge) {
  // A refused request returns before sale_ is touched, so it cannot change what the main button
  // sells.
  if (!Open(badge)) return;
  if (badge == BadgeId::CreditCard) {
    sale_ = Sale::CreditCard;
    view_.ShowCreditCard(CreditCardPrice());
  } else {
    sale_ = Sale::None;
    view_.ShowGoal(badge);
  }
  AnalyticsManager::LogEvent(Event::Badge_Unlock_Info_Panel,
                             {{EventProperty::Badge, AnalyticsTypeOf(badge)}});
}

void BadgesDescHandler::OpenForSlot() {
  if (!Open(BadgeId::None)) return;
  // With MaxBadges at 2 the popup is about slot 3. With 250 coins to spend the button sells it for
  // 200; with 150 sale_ is None and the button only closes the popup.
  const int number = Data().profile.MaxBadges + 1;
  const bool affordable = manager_.loadout.PointsToSpend() >= kSlotPrice;
  sale_ = affordable ? Sale::Slot : Sale::None;
  view_.ShowSlot(number, kSlotPrice, affordable);
  manager_.BadgePressed(BadgeId::None);
  manager_.slots.LiftBadgeSlot(number);
  if (manager_.blob.GetBlobState() == BlobState::Slots) manager_.blob.ForceHide();
}

void BadgesDescHandler::DismissBadgesDesc() {
  if (sliding_) return;
  // This branch only starts the purchase and leaves the popup open.
  if (sale_ == Sale::CreditCard) {
    AudioManager::AudioTouch();
    PurchaseManager::Instance().BuyItem(StoreItemCode::BADGE_CREDITCARD);
  } else if (sale_ == Sale::Slot && manager_.loadout.PointsToSpend() >= kSlotPrice) {
    // The coins are counted again, as a card may have reserved some while the popup slid in.
    BuySlot();
  } else {
    DissmissBadgesBack(true);
  }
}

void BadgesDescHandler::BuySlot() {
  TavomiData& profile = Data().profile;
  Data().AddTavocoins(-kSlotPrice);
  ++profile.MaxBadges;
  Data().SaveData();
  // MaxBadges has already grown, so the event carries the number of the new slot.
  AnalyticsManager::LogEvent(
      Event::Badge_Slot_Purchased,
      {{EventProperty::Slot_Number, profile.MaxBadges}, {EventProperty::Solo_Match_Count, profile.TsGames}});

  manager_.ShowLoadout();
  manager_.panel.ShowNormalFlag();
  manager_.slots.Lower();
  // The popup stands still during the celebration, when sliding_ holds nothing back. This keeps a
  // tap on a locked card from reopening it; RemoveBlockPanel lifts the ban.
  manager_.slots.CanLiftSlot = false;
  DismissFromPurchase();
}

void BadgesDescHandler::DismissFromPurchase() {
  // A second tap on the main button during the celebration now closes the popup instead of buying
  // again.
  sale_ = Sale::None;
  AudioManager::PlayEffect2(loadout_sound::kLucky);
  view_.confetti.Play();
  After(kCelebrationSeconds, [this] { DissmissBadgesBack(false); });
}

void BadgesDescHandler::RestorePurchases() {
  AudioManager::AudioTouch();
  // The empty timer serves as a lock: for one second after a request, further taps make their
  // sound but ask for nothing.
  if (IsPending(kRestoreDelay)) return;
  After(kRestoreDelay, 1, [] {});
  PurchaseManager::Instance().RestorePurchases();
}

void BadgesDescHandler::OnGiftBadgeAdBtnPressed() {
  if (sliding_) return;
  manager_.gifts.WatchForShownBadge(badge_, Guarded(*this, [this](bool given) {
                                      // A failed ad leaves the popup open with the failure shown,
                                      // and a given badge closes it.
                                      if (!given) return gift_.ShowFailure();
                                      gift_.group.SetActive(false);
                                      DissmissBadgesBack(false);
                                    }));
}

void BadgesDescHandler::DissmissBadgesBack(bool fromButton) {
  // Does nothing when the popup is closed, so callers such as a card's tap need not check first.
  if (sliding_ || !IsShowing()) return;
  sliding_ = true;
  if (fromButton) LowerSubject();
  AudioManager::PopupOut();
  backdrop_.Hide(kSlideSeconds);
  tween::MoveY(view_.group, kHiddenY, kSlideSeconds).With(Ease::InCubic).Then([this] { RemoveBlockPanel(); });
  manager_.gifts.ShowGiftBannerAfterBadgeDesc();
}

void BadgesDescHandler::QuickDismiss() {
  if (!IsShowing()) return;
  // The slide that is cancelled here would have cleared sliding_ at its end, so RemoveBlockPanel
  // is called directly. That lets this work in the middle of a slide, unlike the ordinary
  // dismissal.
  tween::Cancel(view_.group);
  view_.group.position.y = kHiddenY;
  backdrop_.Hide(0.05f);
  RemoveBlockPanel();
  LowerSubject();
  manager_.gifts.ShowGiftBannerAfterBadgeDesc();
}

void BadgesDescHandler::LowerSubject() const {
  manager_.BadgePressed(BadgeId::None);
  manager_.slots.Lower();
}

// Both ways of closing end here, and from now on Open accepts requests again.
void BadgesDescHandler::RemoveBlockPanel() {
  view_.group.SetActive(false);
  sliding_ = false;
  manager_.slots.CanLiftSlot = true;
}

}  // namespace tavomi
