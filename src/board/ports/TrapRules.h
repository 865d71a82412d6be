#pragma once

namespace tavomi {

class touchController;

/// What the trap on one tile does by itself.
class TileTrap {
 public:
  virtual ~TileTrap() = default;

  // The tile has just taken on the look of that trap.
  virtual void IceBehaviorCall() {}
  virtual void GhostBehaviorCall() {}
  virtual void SpyBehaviorCall() {}
  virtual void BombBehaviorCall() {}
  virtual void MagnetBehaviorCall() {}

  /// A tap has lowered the stone's health.
  virtual void BigBehavior() {}
  /// A chomp has bitten the stone.
  virtual void BigComped() {}
  /// A new tile is drawn to this magnet.
  virtual void PlayMagnet() {}
  virtual void IceCrackSFX() {}
  /// The ice trap lets go of the tiles that it holds.
  virtual void KillOriginalIce() {}
  /// The frozen tile comes loose from its trap.
  virtual void DeJoint() {}
  /// Silences the bomb for good.
  virtual void CheckNoBombTicAnim() {}
  /// The tile is about to become a plain letter: whatever the trap was doing ends.
  virtual void Cured() {}

  /// The ghost has stopped spreading and has already given up its place in the count.
  virtual bool GhostEnded() const { return false; }
  virtual bool BombTicking() const { return false; }
};

class TrapRules {
 public:
  virtual ~TrapRules() = default;

  /// The pool has made a new tile, whose `trap` port is waiting.
  virtual void Equip(touchController& /*tile*/) {}
  /// Turns a plain tile of the board into a spy, and says whether there was one.
  virtual bool InfectPill() { return false; }
  /// A spy has shuffled the word.
  virtual void ShowSpy() {}
};

}  // namespace tavomi
