/*
 * Turns scores into coins, coins into the speed at which an emitter spills them, and a challenge's
 * score into its reward tier. These are plain calculations without state.
 */
#include "match/result/ResultRules.h"

#include <algorithm>
#include <array>

#include "core/profile/MatchResults.h"

namespace tavomi {
namespace {

constexpr int kRatePerCoin = 5;
constexpr int kMostCoinsSpilled = 30;
constexpr std::array<int, kRewardTiers + 1> kCoinsByTier{0, 10, 20, 40, 100};

/// The score that fills the bar.
constexpr int TargetOf(ChallengeType challenge) {
  switch (challenge) {
    case ChallengeType::TavomiSays: return 1000;
    case ChallengeType::TavomiSaysOnlyWords: return 1200;
    case ChallengeType::WordList: return 1500;
    default: return 3000;
  }
}

}  // namespace

int CoinsShown(int score, bool paidToContinue, bool creditCard) {
  // After paying to continue, a score of 1000 counts as 500, unless the player has the credit
  // card.
  return PointsToTavocoins(paidToContinue && !creditCard ? score / 2 : score);
}

float CoinRate(int coins) { return AdRewardCoinRate(coins) + kRatePerCoin; }

// Beyond 30 coins the rate stays at 150 a second, and CoinRate's at 155.
float AdRewardCoinRate(int coins) { return kRatePerCoin * std::min(coins, kMostCoinsSpilled); }

ChallengeReward RewardFor(ChallengeType challenge, int finalScore) {
  const int target = TargetOf(challenge);
  // The clamp keeps the tier a valid index into the coin table. In a WordList challenge, 800 of
  // 1500 gives 3200 / 1500, tier 2 and 20 coins; 2000 is cut to 1500 and gives tier 4.
  const int score = std::clamp(finalScore, 0, target);
  const int tier = score * kRewardTiers / target;
  return {tier, kCoinsByTier[tier], static_cast<float>(score) / target};
}

}  // namespace tavomi
