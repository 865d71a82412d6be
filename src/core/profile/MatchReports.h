#pragma once

#include <span>

#include "core/BadgeId.h"
#include "core/ChallengeType.h"
#include "engine/base/Signal.h"

namespace tavomi {

struct TavomiData;

/// The analytics reports of finished matches, ad views and visits to the store. Times are in seconds.
class MatchReports {
 public:
  explicit MatchReports(const TavomiData& profile) : profile_(profile) {}

  /// The badges that were equipped in the match that has just ended.
  void GetBadgesData(std::span<const BadgeId> equipped);
  /// After a classic or a zen match. A challenge has a report of its own.
  void GameOverAnalyticsSp(int score, int time) const;
  void GameOverAnalyticsMp(int score, int time, bool friendMatch) const;
  void LogChallengeEvent(ChallengeType challenge, int score, int time) const;

  /// A rewarded ad was asked for, from a place numbered as for AnalyticsManager::AdIntegerToAdPlacement.
  void LogAdView(int from) const;
  /// The only one of the store's events that is reported from here.
  void LogStoreOpened() const;

  /// Answered by the ads component.
  Callback<bool()> AdsAreRemoved;

 private:
  const TavomiData& profile_;
  bool hadBadges_ = false;
};

}  // namespace tavomi
