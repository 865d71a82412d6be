#pragma once

#include "engine/base/Math.h"
#include "engine/base/Port.h"
#include "engine/time/Actor.h"
#include "match/traps/BombChallengeRules.h"

namespace tavomi {

class gameConstructor;

/// A bomb going off: it burns the plain letters of its row and its column. One at a time.
class Blast : public Actor {
 public:
  Blast(gameConstructor& game, Port<BombChallengeRules>& challenge) : game_(game), challenge_(challenge) {}

  /// False, and nothing happens, during another blast or while the board is changing its letters.
  bool BombBehavior(touchController& bomb);

  bool IsBombimg = false;

 private:
  Routine BombBehaviorCo(touchController& bomb);
  void BurnCross(touchController& bomb);
  void Burn(touchController& tile, int order, Vec2 axis);

  gameConstructor& game_;
  Port<BombChallengeRules>& challenge_;
};

}  // namespace tavomi
