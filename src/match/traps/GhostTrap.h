#pragma once

#include "board/tiles/TileRef.h"
#include "engine/time/Actor.h"

namespace tavomi {

class TrapSound;

/// The ghost hides the letters of up to five tiles, in a chain: each victim is a neighbour of the last.
class GhostTrap : public Actor {
 public:
  GhostTrap(touchController& tile, const TrapSound& sound) : tile_(tile), sound_(sound) {}

  void Arm();
  /// It has stopped spreading, and has made room for another ghost.
  bool HasEnded() const { return ended_; }

 private:
  void GhostBehavior();
  touchController* FindVictim() const;
  void Infect(touchController& victim);
  void End();

  touchController& tile_;
  const TrapSound& sound_;
  TileRef lastGhostedLetter_;
  int ghostedTilesCount_ = 0;
  bool ended_ = false;
};

}  // namespace tavomi
