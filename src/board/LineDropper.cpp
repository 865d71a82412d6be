/*
 * Drops full rows of letters, either three to open a board or one as a punishment. Open spaces its
 * rows by time, then makes the badges selectable and starts the lesson that is due. SpawnExtraLine
 * tries again by itself while the row is taken, and Open does not wait for that.
 */
#include "board/LineDropper.h"

#include "board/gameConstructor.h"
#include "engine/base/Log.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

bool SpawnRowIsTaken() {
  return physics::Sweep(Shape::Circle(0.36f), {-3.5f, geometry::kSpawnHeight}, physics::kRight, 6, BoomMask)
      .has_value();
}

}  // namespace

Routine LineDropper::Open() {
  constexpr float kGaps[] = {0.15f, 0.5f, 0.5f};
  for (const float gap : kGaps) {
    // The lines are asked for at 0.15, 0.65 and 1.15 seconds, and the badges follow at 1.85.
    co_await Seconds(gap);
    SpawnExtraLine(false);
  }
  co_await Seconds(0.7f);

  const MatchState& state = game_.state;
  game_.badgeState.badgesAreSelectable = true;
  log::Debug("spawn lines finished, willShowBadgeTuto: {}, will show trap tuto: {}",
             state.WillShowBadgeTutoPop, state.onTrapTuto);
  if (state.onTrapTuto) {
    co_await Seconds(1);
    if (const auto trap = TrapOfTier(state.PlayerTier)) game_.tutorial->StartTrapTuto(*trap);
  } else if (state.WillShowBadgeTutoPop) {
    game_.tutorial->ShowTutoBadgeBlob();
  }
}

void LineDropper::SpawnExtraLine(bool isPunish) {
  // A punishment that meets a board reset is dropped for good, not postponed.
  if (game_.state.GameOver || (isPunish && game_.state.ResetingBoard)) return;
  if (SpawnRowIsTaken()) return After(0.3f, [this, isPunish] { SpawnExtraLine(isPunish); });

  for (int column = 1; column <= geometry::kColumns; ++column) {
    touchController& tile = game_.TilesC.PrepareDrop(game_.SpawnProb.selectLetter(), column);
    tile.Activate();
    if (isPunish) tile.look.PutRedCross();
  }
}

}  // namespace tavomi
