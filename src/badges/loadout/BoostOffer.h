#pragma once

#include "engine/base/Lifetime.h"

namespace tavomi {

class BadgeManager;
class RewardedAdPopupHandler;

/// Shortens the cooldowns of one match in return for an ad.
class BoostOffer : public Tracked {
 public:
  BoostOffer(BadgeManager& manager, RewardedAdPopupHandler& popup);

  bool Boosted() const;
  /// Those who have removed the ads get every boost unasked.
  void ApplyIfAdsRemoved();

  /// Whether the done button should lead to the offer.
  bool WillShowBoostPanelAtSoloStart() const;
  /// The match starts when the offer has closed, taken or not.
  void BoostPanelAfterBadges();

  /// Closes the offer, and says whether it was open.
  bool DismissAdPanel();

 private:
  void BoostBtn();
  void ApplyBoost();

  BadgeManager& manager_;
  RewardedAdPopupHandler& popup_;
  bool startsMatch_ = false;
  /// It was dismissed while it slid in, when the popup takes no request.
  bool unwanted_ = false;
};

}  // namespace tavomi
