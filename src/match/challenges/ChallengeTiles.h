#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"
#include "match/challenges/base/ChallengeBoard.h"

namespace tavomi {

class gameConstructor;
class touchController;

/// Shows a challenge's board with the tiles of the pool, entry n for cell n.
class ChallengeTiles : public Actor {
 public:
  ChallengeTiles(gameConstructor& game, const ChallengeBoard& board) : game_(game), board_(board) {}

  /// Drops the first board row by row, and then holds it still.
  void SetChallengeBoard() { Run(Lay()); }
  /// Flips every tile but the omitted ones over to the board's new letters and size. Nothing can be
  /// typed meanwhile.
  void AnimChallengeBoardReroll();

  /// The last row is on its way down.
  Signal<> Laid;

 private:
  Routine Lay();
  Routine AnimBackChallengeBoardReroll();
  void Resize();
  void Dress(int cell) const;
  std::vector<int> CellsToFlip() const;

  gameConstructor& game_;
  const ChallengeBoard& board_;
  int lastBoardSize_ = 0;
};

}  // namespace tavomi
