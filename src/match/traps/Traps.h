#pragma once

#include "board/ports/TrapRules.h"
#include "engine/base/Port.h"
#include "engine/scene/Component.h"
#include "match/traps/Blast.h"
#include "match/traps/BombChallengeRules.h"
#include "match/traps/SpyFaces.h"

namespace tavomi {

class gameConstructor;

/// Brings the traps of a match to life: gives every tile its `ObstacleBehavior`, and holds what the traps
/// share.
class Traps final : public Component, public TrapRules {
 public:
  explicit Traps(gameConstructor& game);

  void Equip(touchController& tile) override;
  bool InfectPill() override;
  void ShowSpy() override { spyFaces_.ShowSpy(); }

  Port<BombChallengeRules> bombChallenge;
  Blast blast;

 private:
  gameConstructor& game_;
  SpyFaces spyFaces_;
};

}  // namespace tavomi
