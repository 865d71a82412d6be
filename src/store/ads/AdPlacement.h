#pragma once

#include "engine/base/NamedEnum.h"

namespace tavomi {

/// Where an ad is shown. The member's name is also the name of its ad unit in the settings.
TAVOMI_NAMED_ENUM(AdPlacement, None, RewardedVideoDailyReward, RewardedVideoShop,
                  RewardedVideoDeadlyChallengeOver, RewardedVideoSoloEquipBadges, RewardedVideoSoloGameOver,
                  RewardedVideoVersus, InterstitialDeadlyChallenges, InterstitialZen,
                  InterstitialSoloGameOver);

inline constexpr int kAdPlacementCount = 9;

constexpr bool IsRewarded(AdPlacement placement) {
  return placement >= AdPlacement::RewardedVideoDailyReward && placement <= AdPlacement::RewardedVideoVersus;
}

constexpr bool IsInterstitial(AdPlacement placement) {
  return placement >= AdPlacement::InterstitialDeadlyChallenges &&
         placement <= AdPlacement::InterstitialSoloGameOver;
}

/// How a rewarded ad ended. Only `Finished` earns the reward; `Failed` may come twice for one ad.
enum class VideoResult { Finished = 0, Skipped = 1, Failed = 2 };

}  // namespace tavomi
