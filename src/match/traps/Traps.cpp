/*
 * Gives tiles their trap component and turns a tile already on the board into a spy. The
 * constructor registers this object as the match's trap rules, through which those calls arrive.
 */
#include "match/traps/Traps.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "engine/base/Random.h"
#include "match/traps/ObstacleBehavior.h"

namespace tavomi {
namespace {

/// Of the lesson's three fresh lines, a tile in the third.
constexpr int kLessonSpy = 20;

}  // namespace

Traps::Traps(gameConstructor& game) : blast(game, bombChallenge), game_(game), spyFaces_(game.hud) {
  game.trapRules.Connect(*this);
}

void Traps::Equip(touchController& tile) {
  tile.trap.Connect(tile.GetObject().Add<ObstacleBehavior>(tile, *this));
}

bool Traps::InfectPill() {
  std::vector<touchController*> candidates = game_.TilesC.ActiveTiles(/*forSpy=*/true);
  std::erase_if(candidates, [](const touchController* tile) { return !tile->InPlay() || !tile->clickable; });
  // Leaves before anything is shown or counted, so a failed call changes nothing.
  if (candidates.empty()) return false;

  spyFaces_.ShowArrival();
  const int count = static_cast<int>(candidates.size());
  // In the lesson the pick is fixed but kept within the list: with 12 candidates it is index 11
  // instead of 20.
  touchController& spy =
      *candidates[game_.state.onTrapTuto ? std::min(kLessonSpy, count - 1) : Rng().Int(0, count)];
  spy.props.Make(TrapKind::Spy);
  spy.look.InfectedSpy();
  ++game_.traps[TrapKind::Spy].NumOf;
  Data().traps.TrapSeen(TrapKind::Spy);
  return true;
}

}  // namespace tavomi
