/*
 * Offers shorter cooldowns for an ad and, when the offer stands between the choice and the match,
 * starts the match as it closes. The cooldown multiplier of the bar is the record of whether the
 * boost was given, so the button, the check before the match and ApplyBoost all agree on it.
 */
#include "badges/loadout/BoostOffer.h"

#include "badges/BadgeBar.h"
#include "badges/loadout/BadgeManager.h"
#include "badges/offers/BadgeAds.h"
#include "board/gameConstructor.h"
#include "core/badges/Catalogue.h"
#include "store/ads/RewardedAdPopupHandler.h"
#include "widgets/Button.h"

namespace tavomi {

BoostOffer::BoostOffer(BadgeManager& manager, RewardedAdPopupHandler& popup)
    : manager_(manager), popup_(popup) {
  manager.panel.boost.OnClick([this] { BoostBtn(); });
}

bool BoostOffer::Boosted() const { return manager_.bar.CooldownMultiplier < 1; }

void BoostOffer::ApplyIfAdsRemoved() {
  if (AdManager::Instance().adsRemoved) ApplyBoost();
}

bool BoostOffer::WillShowBoostPanelAtSoloStart() const {
  const gameConstructor& game = manager_.game;
  return game.mode.IsClassicSolo() && !Boosted() && !game.state.WillShowBadgeTutoPop && BadgeAdIsReady() &&
         std::ranges::any_of(manager_.loadout.BadgesList(), IsBoostable);
}

// Meant to follow a yes from WillShowBoostPanelAtSoloStart: with the boost already applied,
// BoostBtn returns at once and starts nothing.
void BoostOffer::BoostPanelAfterBadges() {
  startsMatch_ = true;
  popup_.ShowingAdPanel() ? manager_.game.start.StartGame() : BoostBtn();
}

void BoostOffer::BoostBtn() {
  if (popup_.ShowingAdPanel() || Boosted()) return;
  // Forgets an earlier dismissal, which would otherwise close this new offer once it has slid in.
  unwanted_ = false;
  CountOfferShown();

  // The flag is read when the popup closes, not when it opens.
  const auto onDismiss = [this] {
    if (startsMatch_) manager_.game.start.StartGame();
  };
  const auto onAd = [this] {
    // An ad would keep the opponent waiting.
    if (!manager_.game.mode.IsMultiplayer)
      PlayPopupAd(popup_, AdSource::Boost, *this, [this] { ApplyBoost(); });
  };
  const auto onShown = [this] {
    if (unwanted_) popup_.DismissBtnPressed();
  };
  popup_.ShowAdPanel(AdPanelMode::BoostBadges, Guarded(*this, onDismiss), Guarded(*this, onAd),
                     Guarded(*this, onShown));
}

void BoostOffer::ApplyBoost() {
  MakeBadgeFree(BadgeId::AdBoost);
  manager_.bar.CooldownMultiplier = kBoostedCooldown;
  manager_.panel.KillBoostBtn();
  manager_.ShowLoadout();
}

bool BoostOffer::DismissAdPanel() {
  unwanted_ = true;
  popup_.DismissBtnPressed();
  return popup_.ShowingAdPanel();
}

}  // namespace tavomi
