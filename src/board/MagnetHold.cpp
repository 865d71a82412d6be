/*
 * Holds the standing magnet, the interval it imposes on the spawner and the sparks of the tiles it
 * drew. Drop sets MagnetOnGame, each regular drop calls Quicken, and Gone lets go of it all.
 */
#include "board/MagnetHold.h"

#include "board/rules/Geometry.h"
#include "board/tiles/TileEffects.h"
#include "board/touchController.h"
#include "core/profile/DataControl.h"
#include "engine/base/Random.h"

namespace tavomi {
namespace {

/// Slower for a player who has yet to get rid of a magnet.
constexpr float kFirstInterval = 1.65f;
constexpr float kBeginnersFirstInterval = 3;
constexpr float kShortestToQuicken = 0.79f;

}  // namespace

void MagnetHold::Attract(touchController& tile) {
  if (!MagnetOnGame) return;
  magnetized_.emplace_back(effects::SparksEmitter(tile.look.ChildSprite()));
  MagnetOnGame->trap->PlayMagnet();
  if (!MagnetOnGame.Is(tile)) tile.motion.MagnetPull(ReturnPosFromRand(Rng().Int(1, geometry::kColumns + 1)));
}

float MagnetHold::Interval() {
  // Chosen when first asked for. Until then the value is negative, which also keeps Quicken from
  // touching it.
  if (MagnetInterval < 0)
    MagnetInterval = Data().traps.HasKilled(TrapType::Mag) ? kFirstInterval : kBeginnersFirstInterval;
  return MagnetInterval;
}

void MagnetHold::Quicken() {
  // From 1.65 it falls by tenths to about 0.75, since 0.85 is still above the limit.
  if (MagnetOnGame && MagnetInterval > kShortestToQuicken) MagnetInterval -= 0.1f;
}

void MagnetHold::Gone() {
  MagnetOnGame = {};
  After(0.1f, [this] { MagnetInterval = -1; });
  for (const Ref<Object>& sparks : std::exchange(magnetized_, {})) {
    // Sparks may have gone before the magnet did.
    if (sparks) sparks->Destroy();
  }
}

}  // namespace tavomi
