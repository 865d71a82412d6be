#pragma once

#include "board/rules/Difficulty.h"
#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

/// Keeps the spawn rate and the trap caps in step with the tier, the time and the board.
/// It stands still during lessons.
class DifficultyDirector : public Actor {
 public:
  explicit DifficultyDirector(gameConstructor& game) : game_(game) {}

  /// Arms the timers that this kind of match has.
  void Start();
  /// A word that all but empties the board brings the rush at once.
  void UpdateSpawnFromWordSent(int length);

  SpawnRate rate;
  /// The difficulty clock, in steps of five seconds.
  int SecondsPassed = 5;
  /// The tiles on the board at the last update of the rate.
  int ObjsCount = 0;

 private:
  void Repeat(const std::string& name, float period, void (DifficultyDirector::*tick)());
  void UpdateSpawnRate();
  void UpdateDifficulty();
  void GrannyCounter();

  gameConstructor& game_;
};

}  // namespace tavomi
