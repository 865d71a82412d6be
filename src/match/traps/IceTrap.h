#pragma once

#include <array>

#include "board/tiles/TileRef.h"
#include "engine/time/Actor.h"

namespace tavomi {

class TrapSound;

/// The ice on one tile. As the trap, it freezes a neighbour on each side and glues it to itself; as a
/// frozen tile, it knows the trap that holds it.
class IceTrap : public Actor {
 public:
  IceTrap(touchController& tile, const TrapSound& sound) : tile_(tile), sound_(sound) {}

  void Arm();
  void Disarm();
  /// Lets go of every tile, and freezes no more. The tiles stay frozen.
  void KillOriginalIce();
  /// Comes loose from the trap, whose side is then free again.
  void DeJoint();

 private:
  void IceBehavior();
  touchController* FindVictim(int side) const;
  void AttachIce(int side, touchController& victim);
  void Hold(int side, TileRef victim);

  touchController& tile_;
  const TrapSound& sound_;
  std::array<TileRef, 4> held_;
  TileRef iceParent_;
};

}  // namespace tavomi
