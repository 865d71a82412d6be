#pragma once

#include "board/tiles/letterProperties.h"
#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

/// Rewards words with summon tiles: vowels that send a trap to the opponent when a word uses them.
class SummonSpawner : public Actor {
 public:
  explicit SummonSpawner(gameConstructor& game) : game_(game) {}

  void MpSummonChance(float wordPoints);
  /// Keeps trying until a column is free.
  void SpawnSummon(SummonKind kind);

 private:
  gameConstructor& game_;
};

}  // namespace tavomi
