#pragma once

#include "badges/loadout/UnlockPopupView.h"
#include "badges/offers/GiftBanner.h"

namespace tavomi {

class BadgeManager;
class Dimmer;

/// The popup that tells how a badge is unlocked, sells the credit card and sells the next slot. It ignores
/// requests while it slides. The cards that it leaves uncovered stay in reach.
class BadgesDescHandler : public Actor {
 public:
  static constexpr int kSlotPrice = 200;

  BadgesDescHandler(BadgeManager& manager, Object& parent);

  void OpenForBadge(BadgeId badge);
  void OpenForSlot();
  /// From a button, it also lowers the card or the slot that it was about.
  void DissmissBadgesBack(bool fromButton);
  /// Without the slide.
  void QuickDismiss();
  /// Confetti, and then it closes.
  void DismissFromPurchase();

  bool IsShowing() const { return view_.group.IsActive(); }

 private:
  enum class Sale { None, Slot, CreditCard };

  bool Open(BadgeId badge);
  void DismissBadgesDesc();
  void BuySlot();
  void RestorePurchases();
  void OnGiftBadgeAdBtnPressed();
  void LowerSubject() const;
  void RemoveBlockPanel();

  BadgeManager& manager_;
  Dimmer& backdrop_;
  UnlockPopupView view_;
  GiftBanner gift_;
  BadgeId badge_ = BadgeId::None;
  Sale sale_ = Sale::None;
  bool sliding_ = false;
};

}  // namespace tavomi
