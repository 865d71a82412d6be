/*
 * Runs the spy's and the magnet's delayed calls for one tile, and builds the small objects that
 * carry out its ice, ghost, stone and bomb. All of them work on the same tile, and disarming it
 * cancels the pending calls before it stops the rest.
 */
#include "match/traps/ObstacleBehavior.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"

namespace tavomi {
namespace {

constexpr Clip kMagnet{"traps/magnet"};
constexpr Clip kIceCrack{"traps/ice-crack"};
constexpr float kSpyWakesAfter = 2;
constexpr float kMagnetHumsAfter = 0.2f;

}  // namespace

// Members are built in the order of their declaration, so `sound_` exists before the ghost, bomb
// and ice that are handed it.
ObstacleBehavior::ObstacleBehavior(touchController& tile, Traps& traps)
    : tile_(tile),
      sound_(tile),
      ghost_(tile, sound_),
      stone_(tile),
      bomb_(tile, sound_, traps),
      ice(tile, sound_) {}

ObstacleBehavior& ObstacleBehavior::Of(const touchController& tile) {
  return *tile.GetObject().Get<ObstacleBehavior>();
}

void ObstacleBehavior::OnEnable() {
  if (tile_.props.IsBig) stone_.Arm();
}

void ObstacleBehavior::Disarm() {
  CancelCalls();
  ice.Disarm();
  ghost_.CancelCalls();
  stone_.Disarm();
  bomb_.Disarm();
}

void ObstacleBehavior::SpyBehaviorCall() {
  After(kSpyWakesAfter, [this] {
    MatchState& state = tile_.game.state;
    // The tiles of a board that is being replaced leave without being taken off the count.
    const bool fallsOut = state.ResetingBoard || tile_.Position().y < geometry::kFloorTop;
    // Tested only when the two seconds are over, since the tile may have begun to die meanwhile;
    // such a spy never enters `SpyActive`.
    if (tile_.Destroying || fallsOut) return;
    ++state.SpyActive;
    tile_.props.SpyActivated = true;
  });
}

void ObstacleBehavior::MagnetBehaviorCall() {
  After(kMagnetHumsAfter, [this] {
    if (!tile_.Destroying) PlayMagnet();
  });
}

void ObstacleBehavior::PlayMagnet() { sound_.Play(kMagnet); }

void ObstacleBehavior::IceCrackSFX() { AudioManager::PlaySingle(kIceCrack); }

}  // namespace tavomi
