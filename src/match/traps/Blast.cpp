/*
 * Sets off one bomb at a time. An accepted blast flashes and shakes the screen, then either burns
 * the plain tiles in line with the bomb or, in a challenge, leaves the outcome to the challenge's
 * rules. IsBombimg stays set until the next frame, so a second bomb in the same frame is refused
 * and has to ask again.
 */
#include "match/traps/Blast.h"

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "engine/input/Vibration.h"
#include "engine/physics/Physics.h"
#include "match/traps/TrapEffects.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

/// The tiles in the row and the column of that point, nearest first.
std::vector<touchController*> CrossThrough(Vec2 centre) {
  std::vector<touchController*> tiles;
  // The rays span 3.5 to either side of x = 0 and 6 above and below the centre.
  for (const auto& hits : {physics::RaycastAll({-3.5f, centre.y}, physics::kRight, 7, BoomMask),
                           physics::RaycastAll(centre + Vec2(0, 6), physics::kDown, 12, BoomMask)}) {
    for (const physics::Hit& hit : hits) {
      if (touchController* tile = touchController::Of(hit.object)) tiles.push_back(tile);
    }
  }
  // Nearest first matters to BurnCross, which numbers the tiles in this order; at equal distance
  // the row comes before the column.
  std::ranges::stable_sort(tiles, {},
                           [&](const touchController* tile) { return Length(tile->Position() - centre); });
  return tiles;
}

/// The axis about which the blast spins a tile.
Vec2 SpinAxis(int column, int bombColumn) {
  if (column == bombColumn) return physics::kRight;
  return column > bombColumn ? physics::kUp : physics::kDown;
}

}  // namespace

bool Blast::BombBehavior(touchController& bomb) {
  if (IsBombimg || game_.state.RerollingBoard) return false;
  IsBombimg = true;
  Run(BombBehaviorCo(bomb));
  return true;
}

Routine Blast::BombBehaviorCo(touchController& bomb) {
  game_.effects.FlashScreen();
  if (Prefs::GetInt(pref::kVibrate, 1) == 1) Vibrate();
  game_.effects.ShakeCam(0.3f, 0.1f);

  if (game_.mode.onChallenge) {
    challenge_->BombExploded(bomb);
  } else {
    BurnCross(bomb);
  }
  // The bomb is not touched after this wait, by which time it may be gone.
  co_await NextFrame();
  IsBombimg = false;
}

void Blast::BurnCross(touchController& bomb) {
  bomb.props.Boomed();
  game_.traps[TrapKind::Bomb].Release();
  // The bomb burns as number 0 and without a spin; the tiles it catches count from 1.
  Burn(bomb, 0, {});
  effects::BombFx(bomb.GetObject());

  int order = 0;
  for (touchController* tile : CrossThrough(bomb.Position())) {
    if (!tile->InPlay() || !tile->props.Normal) continue;
    tile->props.GetBombed();
    Burn(*tile, ++order, SpinAxis(tile->props.Column, bomb.props.Column));
  }
}

// Keeps the vowel count and the current word in step with the board before the tile starts to
// burn.
void Blast::Burn(touchController& tile, int order, Vec2 axis) {
  if (tile.props.IsVowel) --game_.state.NumOfVocals;
  game_.word.Remove(tile);
  tile.look.TileBurned(order, axis);
}

}  // namespace tavomi
