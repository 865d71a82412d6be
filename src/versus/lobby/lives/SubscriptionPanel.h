#pragma once

#include <string_view>

#include "core/StoreItemCode.h"
#include "store/ads/AdPlacement.h"
#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class AdIcon;
class Button;
class Label;
class Particles;
class RewardedAdPopupHandler;
class LobbyPanels;

/// The popup that offers the two subscriptions and, to a player without lives, one life for an ad.
class SubscriptionPanel : private Actor {
 public:
  explicit SubscriptionPanel(LobbyPanels& lobby);

  /// Fills in the prices, now or when the store has them.
  void Start();
  /// A tap on the lives display.
  void ShowSubscriptionPanel();
  void WarnUserNoLives() { Show(/*fromBtn=*/false); }

  bool IsUp() const { return popup_.IsUp(); }
  /// Says whether there was anything to close.
  bool CloseTopmost();

 private:
  Button& AddOffer(float x, StoreItemCode item);
  void Show(bool fromBtn);
  void HideSubscriptionPanel();
  void SetTopping(std::string_view titleKey, bool red);
  void IAPinit();

  void BuySubscriptionBtnPressed(StoreItemCode item);
  void ShowSubConfirmPanel();
  void HideSubConfirmPanel();
  void PurchaseComplete(StoreItemCode code);

  void ShowAdPanel();
  void AdBtnPressed();
  void LifeAdResult(VideoResult result);

  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Label& title_;
  Object& noAdGroup_;
  Object& adBar_;
  Label& adBarText_;
  Button& adButton_;
  AdIcon& adIcon_;
  Button& monthly_;
  Button& permanent_;
  LobbyPopup confirmation_;
  RewardedAdPopupHandler& rewardedAdsPopup_;
  Particles& confetti_;
};

}  // namespace tavomi
