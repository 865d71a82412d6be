/*
 * Turns a base score, the conditions cleared and the strikes into a final score, keeping the bonus
 * and the deduction apart so that base + bonus - deduction gives the result. With nothing cleared,
 * each strike costs a flat 5 points, down to zero at most.
 */
#include "match/challenges/ChallengeScore.h"

#include "engine/base/Math.h"

namespace tavomi {
namespace {

constexpr int kFlatStrikeCost = 5;
constexpr float kFactorPerCondition = 0.3f;

}  // namespace

ChallengeScore ScoreChallenge(ChallengeType challenge, int baseScore, int conditionsCleared, int errors) {
  ChallengeScore score{.baseScore = baseScore, .errors = errors, .conditionsCleared = conditionsCleared};
  if (conditionsCleared < 1) {
    score.deduction = kFlatStrikeCost * errors;
    score.finalScore = std::max(0, baseScore - score.deduction);
    return score;
  }

  const auto scaled = [&](float perCondition) {
    return RoundToInt(std::max(1.f, perCondition * static_cast<float>(conditionsCleared)) *
                      static_cast<float>(baseScore));
  };
  const int total = scaled(kFactorPerCondition);
  const bool forfeitsBonus = challenge == ChallengeType::WordList && errors >= 3;
  // The cost grows with the square of the errors. With a base of 100, ten cleared and one error,
  // the total is 300, the factor 0.31 - 0.04 = 0.27 and the final score 270. Without errors the
  // factor is the full 0.3, and the floor of 1 in `scaled` protects the base.
  score.finalScore =
      forfeitsBonus ? baseScore : scaled(0.31f - 0.01f * static_cast<float>((errors + 1) * (errors + 1)));
  score.bonusScore = total - baseScore;
  score.deduction = total - score.finalScore;
  return score;
}

}  // namespace tavomi
