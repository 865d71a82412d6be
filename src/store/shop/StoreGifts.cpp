/*
 * Gives the player a badge to try or some coins for a rewarded video, and keeps the tiles and the
 * banner in step with the cooldowns in Data().gifts. A press that passes the input and cooldown
 * checks leads to the video, for a badge by way of a popup, and the video's callback records the
 * gift and redraws the controls. They are redrawn too when a countdown ends or the server's time
 * arrives. The owner has to set CanChange before the first press, since the handlers call it.
 */
#include "store/shop/StoreGifts.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "store/ads/AdIcon.h"
#include "store/ads/AdManager.h"
#include "store/purchases/Catalogue.h"
#include "store/shop/FreeTavocoinsBannerHandler.h"
#include "store/shop/StoreMoreInfoBtn.h"
#include "store/shop/StoreScreen.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr AdPlacement kPlacement = AdPlacement::RewardedVideoShop;
constexpr float kPopupShownY = 0, kPopupHiddenY = -1700;
/// A tile counts a little longer than the cooldown, so that the gift is surely due when it ends.
constexpr int kTileExtraSeconds = 2;

/// Without the server's time nobody knows how long a cooldown still runs.
bool TimeIsKnown() { return Data().serverTime.GotConnection(); }

}  // namespace

// The popup slides the card's panel, so card_ has to be declared, and thereby built, before
// popup_.
StoreGifts::StoreGifts(Object& canvas, const StoreScreen& screen)
    : screen_(screen),
      dimmer_(AddDimmer(canvas)),
      card_(canvas, "TryBadge", {}),
      popup_(card_.panel, kPopupShownY, kPopupHiddenY) {
  card_.watch.OnClick([this] { OnTryBadgeAdBtnPressed(); });
  card_.dismiss.OnClick([this] {
    if (CanChange()) HideTryBadgePopup();
  });
  for (StoreMoreInfoBtn* tile : screen.tiles) {
    tile->TryPressed.Connect(*this, [this, tile] { OnTryBadgeBtnPressed(tile->badge); });
    // The end of one countdown refreshes all the tiles, because the cooldown of the specific badge
    // decides the try button of each of them.
    tile->countdown.Finished.Connect(*this, [this] { UpdateTiles(); });
  }
  screen.freeCoins.Pressed.Connect(*this, [this] { OnFreeTavocoinsBtnPressed(); });
  screen.freeCoins.countdown.Finished.Connect(*this, [this] { UpdateBanner(); });
  Data().serverTime.TimeArrived.Connect(*this, [this] { UpdateBadgeGiftStates(); });
}

bool StoreGifts::CoversScreen() const { return dimmer_.GetObject().IsActive(); }

void StoreGifts::UpdateBadgeGiftStates() {
  UpdateTiles();
  UpdateBanner();
}

void StoreGifts::UpdateTiles() {
  const Gifts& gifts = Data().gifts;
  for (StoreMoreInfoBtn* tile : screen_.tiles) {
    int secondsLeft = 0;
    // Both gifts may have fallen on the same badge, and then the longer one counts: with 100
    // seconds left of one and 900 of the other, the countdown starts from 902.
    for (const Gift gift : {Gift::SpecificBadge, Gift::RandomBadge}) {
      if (gifts.CurBadgeGiven(gift) == tile->badge)
        secondsLeft = std::max(secondsLeft, gifts.SecsUntilNew(gift));
    }
    // A tile whose countdown runs ignores the SetTryable below, so the time left stays on its
    // button. Without the server's time a gifted tile has its ribbon but starts no countdown;
    // TimeArrived brings another update.
    if (secondsLeft > 0 && TimeIsKnown()) tile->countdown.Start(secondsLeft + kTileExtraSeconds);
    tile->SetGifted(secondsLeft > 0);
    tile->SetTryable(gifts.CanHaveNew(Gift::SpecificBadge));
  }
}

void StoreGifts::UpdateBanner() {
  const Gifts& gifts = Data().gifts;
  FreeTavocoinsBannerHandler& banner = screen_.freeCoins;
  if (gifts.CanHaveNew(Gift::Tavocoins)) return banner.SetDefaultColors();
  banner.SetInactiveColors();
  if (TimeIsKnown()) banner.countdown.Start(gifts.SecsUntilNew(Gift::Tavocoins));
}

void StoreGifts::OnTryBadgeBtnPressed(BadgeId badge) {
  if (!CanChange() || !Data().gifts.CanHaveNew(Gift::SpecificBadge)) return;
  // Kept for the watch button, which serves all the badges and cannot tell which tile opened the
  // card.
  curTryBadge_ = badge;
  const StoreItemCode code = BadgeNumToStoreCode(badge);
  card_.Show(ProductPicture(code), ProductName(code),
             AdManager::Instance().adsRemoved ? GetText("AdsRemovedTopTxt") : GetText("StoreTryBadgeUp"),
             GetText("StoreTryBadgeDown"));
  card_.watchIcon.StartPulse();
  AudioManager::PopupIn();
  dimmer_.Show(SlidingPopup::kDimAlpha, SlidingPopup::kSeconds);
  popup_.Show();
}

void StoreGifts::OnTryBadgeAdBtnPressed() {
  if (!CanChange()) return;
  // The badge is copied into the callback, so the one given is the one chosen when the video was
  // asked for, whatever curTryBadge_ holds by the time it ends.
  AdManager::Instance().TryShowVideo(kPlacement, {*this, [this, badge = curTryBadge_](VideoResult result) {
                                                    TryBadgeAdCallback(badge, result);
                                                  }});
}

// Any result but Finished gives nothing and leaves the popup up with the no-ad card. Otherwise the
// gift is recorded before UpdateTiles, which reads the badge and its cooldown back.
void StoreGifts::TryBadgeAdCallback(BadgeId badge, VideoResult result) {
  if (result != VideoResult::Finished) return card_.ShowNoAd();
  HideTryBadgePopup();
  DataControl& data = Data();
  data.gifts.CheckBadgeGiftsState();
  data.gifts.OnSpecificGiftBadgeGiven(badge);
  data.purchases.FreeBadgeTypes.push_back(badge);
  UpdateTiles();
}

void StoreGifts::HideTryBadgePopup() {
  if (!popup_.IsUp()) return;
  card_.watchIcon.StopPulse();
  AudioManager::PopupOut();
  dimmer_.Hide(SlidingPopup::kSeconds);
  popup_.Hide();
}

void StoreGifts::OnFreeTavocoinsBtnPressed() {
  if (!CanChange() || !Data().gifts.CanHaveNew(Gift::Tavocoins)) return;
  AdManager::Instance().TryShowVideo(kPlacement,
                                     {*this, [this](VideoResult result) { GetTavocoinsAdCallback(result); }});
}

// The coins must be in the profile before CoinsGiven is emitted, as StoreManager answers it by
// reading the balance from there. A video that did not finish only recolours the banner.
void StoreGifts::GetTavocoinsAdCallback(VideoResult result) {
  if (result != VideoResult::Finished) return screen_.freeCoins.SetAdFailedColors();
  DataControl& data = Data();
  data.AddTavocoins(FreeTavocoinsBannerHandler::kCoins);
  data.SaveData();
  data.gifts.OnTavocoinsGiftGiven();
  UpdateBanner();
  CoinsGiven.Emit();
}

}  // namespace tavomi
