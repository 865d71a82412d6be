/*
 * Puts the offer of an ad to the player when the board asks for it, and brings the answer back.
 * LastChancePanel either returns false at once or opens the popup with callbacks that end in
 * Accept or Decline. These two share awaitsAnswer_, which is set before the popup opens and
 * cleared by whichever comes first.
 */
#include "badges/offers/LastChanceAd.h"

#include "badges/offers/BadgeAds.h"
#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "match/challenges/Challenge.h"
#include "store/ads/RewardedAdPopupHandler.h"

namespace tavomi {
namespace {

/// Until the result is on screen.
constexpr float kAftermathSeconds = 2.5f;

AdPanelMode ModeOf(const gameConstructor& game) {
  const Challenge* challenge = Challenge::Of(game);
  if (!challenge) return AdPanelMode::LastChance;
  // Every cause other than Strikes is shown as time running out.
  return challenge->OfferCause() == ContinueCause::Strikes ? AdPanelMode::ChallengeStrikes
                                                           : AdPanelMode::ChallengeTimeup;
}

void ReportOpening() {
  if (Data().profile.TsGames <= 0) {
    AnalyticsManager::LogEvent(Event::Interactive_Tuto_6_Last_Chance_Open);
  } else {
    const bool ready = AdManager::Instance().IsVideoReady(AdPlacement::RewardedVideoSoloGameOver);
    AnalyticsManager::LogEvent(Event::Last_Chance_Panel_Open, {{EventProperty::Ad_Available, ready}});
  }
  CountOfferShown();
}

}  // namespace

LastChanceAd::LastChanceAd(gameConstructor& game, RewardedAdPopupHandler& popup)
    : game_(game), popup_(popup) {
  game.offer.Connect(*this);
}

bool LastChanceAd::LastChancePanel() {
  // A popup that still slides away from an earlier offer would not open, and time would stand for good.
  if (game_.mode.IsMultiplayer || popup_.ShowingAdPanel()) {
    EnsureNoChancePanel();
    return false;
  }
  ReportOpening();
  awaitsAnswer_ = true;
  popup_.ShowAdPanel(
      ModeOf(game_), [this] { Decline(); },
      [this] { PlayPopupAd(popup_, AdSource::LastChance, *this, [this] { Accept(); }); });
  return true;
}

void LastChanceAd::DismissAdPanel() { popup_.DismissBtnPressed(); }

void LastChanceAd::Accept() {
  // Clearing the flag in the same step as reading it makes a second call do nothing.
  if (std::exchange(awaitsAnswer_, false)) game_.lastChance.ContinueAfterAd(true);
}

void LastChanceAd::Decline() {
  // A decline that follows an accepted ad stops here, so the board never hears a refusal after it
  // was told to go on.
  if (!std::exchange(awaitsAnswer_, false)) return;
  game_.lastChance.ContinueGame(ContinueChoice::Refused);
  EnsureNoChancePanel();
}

void LastChanceAd::EnsureNoChancePanel() {
  After(kAftermathSeconds, [this] { game_.mode.OnContinuePanel = false; });
}

}  // namespace tavomi
