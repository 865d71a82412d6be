#pragma once

#include "badges/effects/FireMeter.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace tavomi {

class FloorFire;
class fillBadges;
class gameConstructor;

/// The Fat Burner: shows the meter in its slot, and burns the bottom row whenever the meter runs over.
/// Burns never overlap.
class StackManager : public Actor {
 public:
  explicit StackManager(gameConstructor& game);

  /// Takes over the slot's pictures, and starts to drain the meter.
  void StartStacking(fillBadges& slot);
  /// After each valid word. Does nothing without the badge.
  void StackUp(int Letters);
  /// A burn that neither needs the meter nor changes it.
  void LuckyStack() { Run(ActivateEffect(/*Lucky=*/true)); }
  /// For trying the fire out: a lucky burn every six seconds. Nothing in the game calls it.
  void AutoStack();

 private:
  void StackDown();
  void ShowMeter();
  void ShowStage(int stage) const;
  void Pulse();
  Routine ActivateEffect(bool Lucky);
  void BurnBottomRow() const;

  gameConstructor& game_;
  FloorFire& fire_;
  fillBadges* slot_ = nullptr;
  FireMeter meter_;
  Tween pulse_;
  bool burning_ = false;
};

}  // namespace tavomi
