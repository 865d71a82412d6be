/*
 * Runs the effect of the badge in a slot and settles what the use costs. `StartBehavior` applies
 * the effect first and then, for badges spent on the spot, goes through `Spend` to `Charge`. The
 * wildcard reaches `Spend` later, when its slot's `WildUsed` is called. `badgeUsed_` ties the uses
 * together: once it is set, the price is 0.
 */
#include "badges/BadgeBehavior.h"

#include "badges/MatchBadges.h"
#include "badges/effects/ChompScript.h"
#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "online/MultiplayerController.h"
#include "platform/Prefs.h"

namespace tavomi {

void BadgeBehavior::StartBehavior() {
  RunEffect();

  // The wildcard is spent with its word, and the two fists cost points by the blow.
  const BadgeId badge = slot_.Badge();
  if (badge != BadgeId::Wildcard && badge != BadgeId::Punch && badge != BadgeId::Knuckles) Spend();
  if (badges_.game.state.PlayerProgress == pref::kStageBadgeMatchStarted) {
    Prefs::SetInt(pref::kFirstRun, pref::kStageBadgeUsed);
  }
}

// Badges without a case, such as the Cutter, have nothing to start here and end in `default`.
void BadgeBehavior::RunEffect() const {
  gameConstructor& game = badges_.game;
  switch (slot_.Badge()) {
    case BadgeId::Wildcard: game.word.AddWildcard(); return game.longWord.AnimateSelectedTiles();
    case BadgeId::Punch: game.badgeState.Punch = PunchMode::Punch; return;
    case BadgeId::Knuckles: game.badgeState.Punch = PunchMode::Knuckles; return;
    case BadgeId::FirstAid: return badges_.healing.FirstAid();
    case BadgeId::Shield: return badges_.healing.Shield();
    case BadgeId::Chomp: return ChompB(game, ChompKind::Chomp);
    case BadgeId::GoodBoy: return ChompB(game, ChompKind::GoodBoy);
    case BadgeId::Tank: return badges_.vehicle.ActivateTank(AmmoType::Tank);
    case BadgeId::BouncingBall: return badges_.vehicle.ActivateTank(AmmoType::Ball);
    case BadgeId::Pinball: return badges_.vehicle.ActivateTank(AmmoType::Pinball);
    case BadgeId::GetLucky: return badges_.lucky.RandomB(slot_.control);
    case BadgeId::LifeSaver: return badges_.savers.LifeSaverStart();
    case BadgeId::BigBoom: return badges_.bigBoom.BigBoomStart();
    default: return;
  }
}

void BadgeBehavior::Spend() {
  Charge();
  if (badges_.game.mode.IsMultiplayer)
    MultiplayerController::Instance().outbox.SendBadgeUsedMessage(slot_.Badge());
}

void BadgeBehavior::Charge() {
  if (const int price = BadgeUsedPrice(); price > 0) Data().AddTavocoins(-price);
  // Set even if nothing was taken. With a badge value of 50, the first call takes 50 and a second
  // one takes 0.
  badgeUsed_ = true;
}

// `||` binds tighter than `?`, so either condition alone brings the price to 0.
int BadgeBehavior::BadgeUsedPrice() const {
  return badgeUsed_ || Data().purchases.FreeOrOwnedBadge(slot_.Badge()) ? 0 : slot_.look.BadgeValue();
}

}  // namespace tavomi
