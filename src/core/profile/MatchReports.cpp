#include "core/profile/MatchReports.h"

#include "core/MatchMode.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/ChallengeReport.h"
#include "core/profile/TavomiData.h"

namespace tavomi {
namespace {

using Taxonomy::Event;
using Taxonomy::EventProperty;
using Taxonomy::MatchType;
using Taxonomy::UserProperty;

/// The tutorial ends with the first solo match.
constexpr int kMatchesAfterTutorial = 2;

void Count(UserProperty counter) { AnalyticsManager::AddToUserProperty(counter, 1); }

void LogMatch(Event event, MatchType type, int score, int time) {
  AnalyticsManager::LogEvent(
      event,
      {{EventProperty::Match_Type, type}, {EventProperty::Score, score}, {EventProperty::Match_Time, time}});
}

}  // namespace

void MatchReports::GetBadgesData(std::span<const BadgeId> equipped) {
  hadBadges_ = !equipped.empty();
  if (!hadBadges_) return;
  const int count = static_cast<int>(equipped.size());
  const int passive = static_cast<int>(std::ranges::count_if(equipped, IsPassive));
  AnalyticsManager::LogEvent(Event::Solo_Match_Badge_Usage,
                             {{EventProperty::Equipped, count}, {EventProperty::Used, count - passive}});
}

void MatchReports::GameOverAnalyticsSp(int score, int time) const {
  const MatchMode& mode = MatchMode::Current();
  if (mode.GameMode == GameModeKind::Classic) {
    const bool onTutorial = profile_.TsGames < kMatchesAfterTutorial;
    LogMatch(onTutorial ? Event::Interactive_Tuto_8_Game_Over_Open : Event::Match_Ended, MatchType::Solo,
             score, time);
    Count(UserProperty::Solo_Matches);
    if (hadBadges_) Count(UserProperty::Solo_Matches_With_Badges);
  } else if (!mode.onChallenge) {
    LogMatch(Event::Match_Ended, MatchType::Zen, score, time);
    Count(UserProperty::Zen_Matches);
  }
}

void MatchReports::GameOverAnalyticsMp(int score, int time, bool friendMatch) const {
  LogMatch(Event::Match_Ended, friendMatch ? MatchType::Friendmatch : MatchType::Quickmatch, score, time);
  Count(friendMatch ? UserProperty::Versus_Friendmatches : UserProperty::Versus_Quickmatches);
}

void MatchReports::LogChallengeEvent(ChallengeType challenge, int score, int time) const {
  const ChallengeReport report = ReportOf(challenge);
  Count(report.counter);
  LogMatch(Event::Match_Ended, report.type, score, time);
}

void MatchReports::LogAdView(int from) const {
  if (AdsAreRemoved()) return;
  AnalyticsManager::LogEvent(Event::Rewarded_Ad_Banner_Action,
                             {{EventProperty::Action, Taxonomy::ActionType::Watch_Ad},
                              {EventProperty::Ad_ID, AnalyticsManager::AdIntegerToAdPlacement(from)}});
  Count(UserProperty::Rewarded_Ads_Watched);
}

void MatchReports::LogStoreOpened() const { AnalyticsManager::LogEvent(Event::Store_Opened); }

}  // namespace tavomi
