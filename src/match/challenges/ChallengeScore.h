#pragma once

#include "core/ChallengeType.h"

namespace tavomi {

/// How a challenge's final score came about.
struct ChallengeScore {
  int baseScore = 0;
  int bonusScore = 0;
  /// What the strikes cost.
  int deduction = 0;
  int finalScore = 0;
  /// The strikes at the end. The third resets the count, so a run that it ended has none.
  int errors = 0;
  /// What the bonus is for: tasks done, different words, bombs defused, or in Word List seconds left.
  int conditionsCleared = 0;

  friend bool operator==(const ChallengeScore&, const ChallengeScore&) = default;
};

ChallengeScore ScoreChallenge(ChallengeType challenge, int baseScore, int conditionsCleared, int errors);

}  // namespace tavomi
