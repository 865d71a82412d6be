#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

/// Counts wrong words. Each brings an extra letter, and the third a penalty line or the end of a challenge.
class Strikes : public Actor {
 public:
  explicit Strikes(gameConstructor& game) : game_(game) {}

  /// One strike. Once the match is over it only takes the crosses away.
  void SpawnExtra();

  /// Since the last penalty; a valid word does not clear them.
  int Incorrect = 0;
  /// The third strike is being carried out, and further ones do not count.
  bool Punishing = false;

 private:
  Routine RemoveCorss();

  gameConstructor& game_;
};

}  // namespace tavomi
