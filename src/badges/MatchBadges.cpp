/*
 * Wires the badges to the match. The countdown prepares the bar and its passives, the start of
 * play makes the slots selectable, and in multiplayer the opponent's uses go to the banners.
 */
#include "badges/MatchBadges.h"

#include "badges/vehicles/Arena.h"
#include "board/gameConstructor.h"
#include "online/MultiplayerController.h"

namespace tavomi {

MatchBadges::MatchBadges(gameConstructor& game) : game(game), banners(game.hud) {
  BuildArena();
  game.badges.Connect(*this);
  game.start.CountdownStarted.Connect(*this, [this] {
    // `this->game` is the member; the plain name would mean the constructor's parameter, which the
    // lambda does not capture.
    bar.HideLockedSlots(/*NoBdges=*/!this->game.IsClassic());
    bar.ActivatePassives();
  });
  game.start.PlayStarted.Connect(*this, [this] { OnPlayStarted(); });
  game.hud.Blob.BadgeUsed.Connect(*this, [this] { bar.TapSlot(1); });
  if (game.mode.IsMultiplayer) {
    MultiplayerController::Instance().events.OpUsedBadge.Connect(
        *this, [this](BadgeId badge) { banners.opponent.OpUsedBadge(badge); });
  }
}

void MatchBadges::OnPlayStarted() {
  if (BadgeSlot* burner = bar.Find(BadgeId::FatBurner)) stack.StartStacking(burner->look);
  bar.ActivateSelectables();
}

void MatchBadges::PunchUsed(bool knuckles) {
  game.stats.score -= PunchCost(knuckles);
  game.hud.score.UpdateScoreNoAnim(game.stats.score);
}

void MatchBadges::WildOnWordPressed() {
  // The wildcard need not be in the bar; without it, the call does nothing.
  if (BadgeSlot* wildcard = bar.Find(BadgeId::Wildcard)) wildcard->control.WildOnWordPressed();
}

void MatchBadges::WildUsed() {
  if (BadgeSlot* wildcard = bar.Find(BadgeId::Wildcard)) wildcard->control.WildUsed();
}

}  // namespace tavomi
