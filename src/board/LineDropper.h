#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

/// Drops whole lines of eight plain letters.
class LineDropper : public Actor {
 public:
  explicit LineDropper(gameConstructor& game) : game_(game) {}

  /// The three lines with which a board opens, and then any lesson that is due.
  void InitialLines() { Run(Open()); }
  /// Waits until the spawn row is free. A punishing line is marked with red crosses.
  void SpawnExtraLine(bool isPunish);

 private:
  Routine Open();

  gameConstructor& game_;
};

}  // namespace tavomi
