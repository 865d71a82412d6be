#pragma once

#include "engine/anim/Tween.h"
#include "engine/time/Actor.h"

namespace tavomi {

class Graphic;
class Traps;
class TrapSound;
class touchController;

/// The bomb ticks ever faster for ten seconds and then asks for its blast. In a challenge it waits until
/// it has landed, and shows its time on a dial.
class BombTrap : public Actor {
 public:
  BombTrap(touchController& tile, const TrapSound& sound, Traps& traps)
      : tile_(tile), sound_(sound), traps_(traps) {}

  void Arm() { Run(Fuse()); }
  /// Stops it for good, and gives its dial back.
  void Silence();
  /// Also takes back the swelling of a tick.
  void Disarm();
  bool IsTicking() const { return ticking_; }

 private:
  Routine Fuse();
  Routine CheckBombing();
  bool IsHeld() const;
  bool IsDud() const;
  void StartDial();
  void Flash(float interval);

  touchController& tile_;
  const TrapSound& sound_;
  Traps& traps_;
  bool ticking_ = false;
  Ref<Graphic> dial_;
  Tween dialSweep_, swelling_;
};

}  // namespace tavomi
