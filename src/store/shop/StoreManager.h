#pragma once

#include "core/StoreItemCode.h"
#include "engine/scene/Component.h"
#include "store/shop/StoreGifts.h"
#include "store/shop/StorePopups.h"
#include "store/shop/StoreScreen.h"

namespace tavomi {

class Particles;
class PurchaseBtnScript;
struct PageExit;

/// The scene "Store": its three tabs, one purchase at a time, and what is shown when that has ended.
/// Its object is the scene's canvas.
class StoreManager final : public Component {
 public:
  /// Builds the scene, as a page under the title.
  static StoreManager& Create();

  StoreManager();

  /// A badge's tile was tapped, for its info card.
  Signal<BadgeId> MoreInfoWanted;
  /// Closes the scene's own card, if one is out, in place of leaving the store on the back key.
  Callback<bool()> closeCard;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool CanChange() const { return !leaving_ && !gifts_.IsPopupMoving(); }
  void ConnectControls();
  PageExit SceneAnimOut();

  void ChangeSection(std::size_t section);
  void ShowSection();

  void BuyBtnPressed(StoreItemCode code);
  void BuySubscriptionConfirm(bool buy);
  void StartPurchase(StoreItemCode code);
  void PurchaseComplete(StoreItemCode code);
  void RestorePurchasesButtonPressed();
  PurchaseBtnScript& ButtonOf(StoreItemCode code) const;
  void Celebrate();

  StoreScreen screen_;
  StoreGifts gifts_;
  StorePopups popups_;
  Particles& confetti_;
  std::vector<PurchaseBtnScript*> purchaseButtons_;
  std::size_t curSection_ = 0;
  bool waitingPurchaseCallback_ = false;
  bool leaving_ = false;
};

}  // namespace tavomi
