/*
 * Rolls a random effect, shows its face, and brings the effect after a short delay. What the roll
 * will need is reserved at once, because the player can go on tapping other badges during that
 * delay. The tapped slot is already unready when `RandomB` runs, and its cooldown is left to this
 * code or to the vehicle's shot.
 */
#include "badges/GetLucky.h"

#include "badges/MatchBadges.h"
#include "badges/effects/ChompScript.h"
#include "board/TrapQueue.h"
#include "board/gameConstructor.h"
#include "engine/base/Random.h"

namespace tavomi {
namespace {

float DelayOf(LuckyEffect effect) {
  if (IsLucky(effect)) return 1.2f;
  return effect == LuckyEffect::Line ? 0.8f : 0.6f;
}

// The shield is asked first, so its wait wins over the Good Boy's.
float CooldownWait(const LuckyRoll& roll) {
  if (roll.LuckyShield) return badgeSelectionController::kLuckyShieldWait;
  return roll.LuckyRolledGoodBoy ? badgeSelectionController::kLuckyGoodBoyWait
                                 : badgeSelectionController::kPlainWait;
}

}  // namespace

void GetLucky::RandomB(badgeSelectionController& slot) {
  gameConstructor& game = badges_.game;
  // The roll is told what is already in play: a vehicle out or asked for, a shield, a magnet.
  const LuckyRoll roll = RollLucky(Rng(), {.vehicle = badges_.vehicle.IsTaken(),
                                           .shield = game.badgeState.Shielded,
                                           .magnet = static_cast<bool>(game.magnet.MagnetOnGame)});
  badges_.banners.GetLucky(IsLucky(roll.effect));
  // From here on `IsBlocked` refuses a tap on the Shield badge, though the shield itself comes 1.2
  // seconds later if its effect counts as lucky.
  if (roll.LuckyShield) game.badgeState.Shielded = true;
  if (roll.LuckyRolledTank) {
    badges_.vehicle.Request();
  } else {
    slot.ReviveBadge(CooldownWait(roll));
  }
  After(DelayOf(roll.effect), [this, roll] { Bring(roll.effect); });
}

void GetLucky::Bring(LuckyEffect effect) {
  gameConstructor& game = badges_.game;
  // The match may have ended during the delay.
  if (game.state.GameOver) return;

  const auto dropTrap = [&game](TrapKind trap) { TrapQueue::Of(game).DropNow(trap); };
  switch (effect) {
    case LuckyEffect::FirstAid: return badges_.healing.FirstAid();
    case LuckyEffect::Chomp: return ChompB(game, ChompKind::Chomp);
    // The lucky ammo types differ from the plain ones because `TankFired` has only the ammo to
    // tell which slot must cool down.
    case LuckyEffect::Tank: return badges_.vehicle.ActivateTank(AmmoType::LuckyTank);
    case LuckyEffect::Shield: return badges_.healing.Shield();
    case LuckyEffect::GoodBoy: return ChompB(game, ChompKind::GoodBoy);
    case LuckyEffect::Ball: return badges_.vehicle.ActivateTank(AmmoType::LuckyBall);
    case LuckyEffect::Cut: return badges_.cutter.Cut();
    case LuckyEffect::Burn: return badges_.stack.LuckyStack();
    case LuckyEffect::Stone: return dropTrap(TrapKind::Big);
    case LuckyEffect::Magnet: return dropTrap(TrapKind::Magnet);
    case LuckyEffect::Bomb: return dropTrap(TrapKind::Bomb);
    case LuckyEffect::Ghost: return dropTrap(TrapKind::Ghost);
    case LuckyEffect::Ice: return dropTrap(TrapKind::Ice);
    case LuckyEffect::Spy: return dropTrap(TrapKind::Spy);
    case LuckyEffect::Line: return game.lines.SpawnExtraLine(/*isPunish=*/true);
  }
}

}  // namespace tavomi
