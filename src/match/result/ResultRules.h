#pragma once

#include "core/ChallengeType.h"

namespace tavomi {

/// The coins that the screen counts for a solo match, before the credit card's bonus.
int CoinsShown(int score, bool paidToContinue, bool creditCard);

/// How many coins a second an emitter spills for that many coins won.
float CoinRate(int coins);
float AdRewardCoinRate(int coins);

inline constexpr int kRewardTiers = 4;

struct ChallengeReward {
  /// From 0, which pays nothing, to `kRewardTiers`.
  int tier = 0;
  int coins = 0;
  /// How much of the bar the score fills, from 0 to 1.
  float progress = 0;
};

ChallengeReward RewardFor(ChallengeType challenge, int finalScore);

}  // namespace tavomi
