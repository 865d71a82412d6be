#pragma once

#include "core/BadgeId.h"
#include "engine/base/Signal.h"
#include "store/SlidingPopup.h"
#include "store/ads/AdPlacement.h"
#include "store/ads/OfferCard.h"

namespace tavomi {

class Dimmer;
struct StoreScreen;

/// The store's two gifts for an ad, each once in half an hour: a badge to try, and a few coins.
class StoreGifts : public Tracked {
 public:
  StoreGifts(Object& canvas, const StoreScreen& screen);

  /// Brings the tiles and the banner into line with the cooldowns.
  void UpdateBadgeGiftStates();

  bool IsPopupMoving() const { return popup_.IsMoving(); }
  bool CoversScreen() const;

  /// Whether the store takes input.
  Callback<bool()> CanChange;
  Signal<> CoinsGiven;

 private:
  void UpdateTiles();
  void UpdateBanner();

  void OnTryBadgeBtnPressed(BadgeId badge);
  void OnTryBadgeAdBtnPressed();
  void TryBadgeAdCallback(BadgeId badge, VideoResult result);
  void HideTryBadgePopup();

  void OnFreeTavocoinsBtnPressed();
  void GetTavocoinsAdCallback(VideoResult result);

  const StoreScreen& screen_;
  Dimmer& dimmer_;
  OfferCard card_;
  SlidingPopup popup_;
  BadgeId curTryBadge_ = BadgeId::None;
};

}  // namespace tavomi
