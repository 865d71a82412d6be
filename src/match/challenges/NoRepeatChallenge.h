#pragma once

#include <set>

#include "match/challenges/Challenge.h"
#include "match/challenges/hud/WarningBanner.h"

namespace tavomi {

/// No Repeat: as many different words as possible from letters that never change. In the variant
/// `NoRepeatFixedBoard`, which the menu does not offer, only the size stays.
class NoRepeatChallenge final : public Challenge {
 public:
  explicit NoRepeatChallenge(gameConstructor& game);

  bool WordIsValidForChallenge(const std::string& word) override;

 private:
  void Start() override;
  void Advance(const std::string& word) override;
  void RerollChallengeBoard(bool forced) override;
  void BuildBoard(BoardBuilder builder) override { builder.Balanced(); }

  std::set<std::string> challengeWordsTyped_;
  WarningBanner warning_;
};

}  // namespace tavomi
