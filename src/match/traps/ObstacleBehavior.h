#pragma once

#include "board/ports/TrapRules.h"
#include "engine/scene/Component.h"
#include "match/traps/BigStone.h"
#include "match/traps/BombTrap.h"
#include "match/traps/GhostTrap.h"
#include "match/traps/IceTrap.h"
#include "match/traps/TrapSound.h"

namespace tavomi {

class Traps;

/// The trap side of one tile, idle on a plain letter. Whatever it has started ends when the tile leaves
/// the board or is cured.
class ObstacleBehavior final : public Component, public TileTrap {
 public:
  ObstacleBehavior(touchController& tile, Traps& traps);
  /// Every tile of a match has one.
  static ObstacleBehavior& Of(const touchController& tile);

  void IceBehaviorCall() override { ice.Arm(); }
  void GhostBehaviorCall() override { ghost_.Arm(); }
  void SpyBehaviorCall() override;
  void BombBehaviorCall() override { bomb_.Arm(); }
  void MagnetBehaviorCall() override;

  /// Shows the stone as its `BigHealth` has left it, and at 0 destroys it.
  void BigBehavior() override { stone_.BigBehavior(); }
  /// A bite cracks the stone right through, and it dies a moment later.
  void BigComped() override { stone_.BigComped(); }
  void PlayMagnet() override;
  void IceCrackSFX() override;
  void KillOriginalIce() override { ice.KillOriginalIce(); }
  void DeJoint() override { ice.DeJoint(); }
  void CheckNoBombTicAnim() override { bomb_.Silence(); }
  void Cured() override { Disarm(); }

  bool GhostEnded() const override { return ghost_.HasEnded(); }
  bool BombTicking() const override { return bomb_.IsTicking(); }

  void OnEnable() override;
  void OnDisable() override { Disarm(); }

 private:
  void Disarm();

  touchController& tile_;
  TrapSound sound_;
  GhostTrap ghost_;
  BigStone stone_;
  BombTrap bomb_;

 public:
  IceTrap ice;
};

}  // namespace tavomi
