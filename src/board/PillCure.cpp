/*
 * Cures tiles one by one in a coroutine. PillbCo lists the reserved tiles and hands those that
 * NeedsCure accepts to Cure, which releases the trap before it resets the properties and the
 * picture.
 */
#include "board/PillCure.h"

#include "board/KillSequence.h"
#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"

namespace tavomi {
namespace {

bool NeedsCure(const TileRef& tile) {
  return tile && tile->InPlay() && !tile->props.Normal && !tile->props.IsSummon();
}

void Cure(touchController& tile) {
  // The burnt flag has to be read before MakePlain changes the properties.
  if (tile.props.IsBurnt() && tile.props.IsVowel) ++tile.game.state.NumOfVocals;
  ReleaseTrap(tile);
  tile.trap->Cured();

  tile.props.MakePlain();
  tile.FitCollider();
  tile.look.Strip();
  tile.look.ReStart();
  tile.look.PutPillShine();
}

}  // namespace

Routine PillbCo(gameConstructor& game) {
  co_await NextFrame();
  std::vector<TileRef> tiles;
  for (touchController* tile : game.TilesC.ActiveTiles()) tiles.emplace_back(*tile);

  int cured = 0;
  for (const TileRef& tile : tiles) {
    if (!NeedsCure(tile)) continue;
    co_await Seconds(0.03f);
    // The tile may go or turn plain during the wait, so it is tested again.
    if (!NeedsCure(tile)) continue;
    Cure(*tile);
    ++cured;
  }
  Data().results.MaxPillCured(cured);
  game.state.SpyActive = 0;
}

}  // namespace tavomi
