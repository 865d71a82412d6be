/*
 * Draws a random effect, choosing first between the good and the bad half and then within it, and
 * draws again while a limit bars the result.
 */
#include "badges/effects/LuckyRoll.h"

#include "engine/base/Random.h"

namespace tavomi {
namespace {

using enum LuckyEffect;

/// Both ends included.
LuckyEffect Draw(Random& random, LuckyEffect first, LuckyEffect last) {
  return static_cast<LuckyEffect>(random.Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

bool IsVehicle(LuckyEffect effect) { return effect == Tank || effect == Ball; }

LuckyRoll RollGood(Random& random, LuckyLimits limits) {
  LuckyRoll roll{Draw(random, FirstAid, Burn)};
  // The redraws below end at Ball, so Cut and Burn can come only from the first draw. FirstAid is
  // never barred, so the loops can always finish.
  roll.LuckyRolledGoodBoy = roll.effect == GoodBoy;

  while (limits.vehicle && IsVehicle(roll.effect)) roll.effect = Draw(random, FirstAid, Ball);
  roll.LuckyRolledTank = IsVehicle(roll.effect);

  while (limits.shield && roll.effect == Shield) roll.effect = Draw(random, FirstAid, Ball);
  roll.LuckyShield = roll.effect == Shield;
  return roll;
}

}  // namespace

LuckyRoll RollLucky(Random& random, LuckyLimits limits) {
  if (random.Float(0, 1) > 0.5f) return RollGood(random, limits);

  LuckyEffect effect = Draw(random, Stone, Line);
  while (limits.magnet && effect == Magnet) effect = Draw(random, Stone, Line);
  return {effect};
}

}  // namespace tavomi
