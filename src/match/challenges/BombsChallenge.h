#pragma once

#include "match/challenges/Challenge.h"
#include "match/challenges/hud/BombRings.h"
#include "match/challenges/hud/WarningBanner.h"
#include "match/traps/BombChallengeRules.h"

namespace tavomi {

/// Bombs: use each bomb in a word before it goes off. Every word without one adds a bomb for good.
class BombsChallenge final : public Challenge, public BombChallengeRules {
 public:
  explicit BombsChallenge(gameConstructor& game);

  void End() override;

  Graphic* GetBombRadRef(touchController& bomb) override { return &rings_.GetBombRadRef(bomb); }
  void ReleaseBombRadRef(touchController& bomb) override { rings_.ReleaseBombRadRef(bomb); }
  void BombExploded(touchController& bomb) override;

 private:
  void Start() override;
  void Advance(const std::string& word) override;
  void RerollChallengeBoard(bool forced) override;
  void BuildBoard(BoardBuilder builder) override { builder.WithBombs(xtraBombs_ + 1); }
  void ArmSomeOf(std::vector<int> cells);

  WarningBanner warning_;
  BombRings rings_;
  int xtraBombs_ = 0, bombsExploded_ = 0;
};

}  // namespace tavomi
