#pragma once

#include <functional>

#include "badges/offers/GiftBanner.h"

namespace tavomi {

class BadgeManager;
enum class VideoResult;

/// Lends a badge for half an hour in return for an ad: a random one, or one that the player has picked.
/// Each of the two kinds can be had once in that time.
class GiftOffer : public Actor {
 public:
  explicit GiftOffer(BadgeManager& manager);

  /// Finds out which gifts are to be had, and shows the banner if a random one is.
  void CheckIfGiftableBadge();
  bool CanHaveAnyGift() const { return canHaveRandom_ || canHaveSpecific_; }

  /// Has the banner offer that badge, or a random one for None. It hides when it cannot.
  void SetCurSelectedBadgeForAd(BadgeId badge);
  void HideGiftBannerForBadgeDesc();
  void ShowGiftBannerAfterBadgeDesc();

  /// For the unlock popup's banner. `done` says whether the badge was given; without a free slot it is not
  /// called.
  void WatchForShownBadge(BadgeId badge, std::function<void(bool given)> done);

 private:
  void GiftBannerBtnPressed();
  void GiftBadgeAdCallback(VideoResult result);
  /// Says whether there is a slot for a gift, and warns when there is none.
  bool CheckSlot() const;
  /// Says whether there was a badge to give.
  bool GiveRandom();
  void GivePicked(BadgeId badge);
  void PlayGiftConfetiAfterAd() const;

  BadgeManager& manager_;
  GiftBanner banner_;
  Object& blocker_;
  BadgeId selected_ = BadgeId::None;
  bool canHaveRandom_ = false, canHaveSpecific_ = false;
  /// The banner is on offer, and not on its way out.
  bool active_ = false;
};

}  // namespace tavomi
