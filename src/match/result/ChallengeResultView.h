#pragma once

#include "match/challenges/ChallengeScore.h"
#include "match/result/ResultPanel.h"
#include "match/result/ResultRules.h"

namespace tavomi {

class gameConstructor;

/// Fills the result panel after a challenge: how the score came about, and the bar that turns it into coins.
class ChallengeResultView {
 public:
  ChallengeResultView(gameConstructor& game, ResultPanel& panel, const ChallengeScore& score);

  /// Shows the strikes, credits the reward and fills the bar. Ends when the reward's banner has arrived.
  Routine FillRewardBar();

 private:
  void BuildBreakdown();
  void BuildBar();
  Routine ShowStrikes();
  void GrowBar();
  Routine EarlyRewardAnim();

  gameConstructor& game_;
  ResultPanel& panel_;
  const ChallengeScore score_;
  const ChallengeReward reward_;
  Object& bar_;
  std::vector<Object*> strikes_;
  /// One for each tier that pays.
  std::vector<Object*> prizes_;
};

}  // namespace tavomi
