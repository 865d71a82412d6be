#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

class gameConstructor;
class SkillBarScript;
class TierAnimHandler;
class Tutorials;

/// Moves the player's rating during a classic solo match, and raises the tier when the rating passes its
/// threshold. Words and badges earn credit, which is collected once a second.
class SkillRating final : public Component {
 public:
  /// Other matches, and those on a pinned tier, have no rating.
  static bool AppliesTo(const gameConstructor& game);

  SkillRating(gameConstructor& game, Tutorials& tutorials);

 private:
  void GetSkill(int points);
  void UpdatePlayerSkill();
  void CollectCredit();
  void TierUp();
  void DelayedTierAnim();
  void TierChangeAnimFinished();

  gameConstructor& game_;
  Tutorials& tutorials_;
  SkillBarScript& bar_;
  TierAnimHandler& interstitial_;
  float skillPoints_ = 0;
  int scoreNoBonus_ = 0;
};

}  // namespace tavomi
