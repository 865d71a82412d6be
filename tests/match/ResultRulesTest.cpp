/*
 * Feeds a table of challenges and scores to RewardFor and checks the tier, the coins and that
 * progress stays at or below 1.
 */
#include <gtest/gtest.h>

#include "match/result/ResultRules.h"

namespace tavomi {
namespace {

TEST(ResultRulesTest, TheRewardGoesByWholeQuartersOfTheChallengesTarget) {
  using enum ChallengeType;
  const struct {
    ChallengeType challenge;
    int score, tier, coins;
  } cases[] = {
      {TavomiSays, 0, 0, 0},           {TavomiSays, 999, 3, 40},         {TavomiSays, 1000, 4, 100},
      {TavomiSays, 9'999'999, 4, 100}, {TavomiSaysOnlyWords, 299, 0, 0}, {TavomiSaysOnlyWords, 300, 1, 10},
      {WordList, 750, 2, 20},          {BombChallenge, 740, 0, 0},       {NoRepeatFixedLetters, 2250, 3, 40}};
  // TavomiSays reaches tier 4 at 1000, so its quarter is 250: 999 holds three whole quarters and
  // stays at tier 3 with 40 coins.
  for (const auto& [challenge, score, tier, coins] : cases) {
    const ChallengeReward reward = RewardFor(challenge, score);
    EXPECT_EQ(std::pair(reward.tier, reward.coins), std::pair(tier, coins)) << score;
    EXPECT_LE(reward.progress, 1);
  }
}

}  // namespace
}  // namespace tavomi
