#include "core/badges/Goals.h"

#include "core/profile/DataControl.h"

namespace tavomi {
namespace {

constexpr int kAchievementScore = 5000;

}  // namespace

BadgeGoal GoalOf(BadgeId badge) {
  using enum BadgeGoal::Kind;
  const TavomiData& profile = Data().profile;
  const MatchResults& results = Data().results;
  switch (badge) {
    case BadgeId::Wildcard: return {Total, profile.TotalTiles, 500};
    case BadgeId::Double: return {Record, results.GetBestWordLength(), 8};
    case BadgeId::FirstAid: return {Total, profile.TotalTraps, 20};
    case BadgeId::Chomp: return {Total, profile.TotalWords, 200};
    case BadgeId::Tank: return {Total, profile.TsGames, 1};
    case BadgeId::Punch: return {Total, profile.TmTraps, 30};
    case BadgeId::GetLucky: return {Feat, profile.GotLucky};
    case BadgeId::Quad: return {Record, profile.CoinScore, 50};
    case BadgeId::Shield: return {Record, profile.Healed, 32};
    case BadgeId::GoodBoy: return {Total, profile.Chomped, 100};
    case BadgeId::BouncingBall: return {Total, profile.Shot, 100};
    case BadgeId::Knuckles: return {Feat, profile.GotBrass};
    case BadgeId::FatBurner: return {Record, results.GetBestScore(), 800};
    case BadgeId::LifeSaver: return {Total, profile.Crowns, 10};
    case BadgeId::Cutter: return {Record, results.GetBestScore(), 400};
    case BadgeId::Pinball: return {Feat, profile.GotPinball};
    case BadgeId::BigBoom: return {Total, profile.TmBetB, 200};
    default: return {};
  }
}

bool ShouldAchievementBeUnlocked(int code) {
  if (code == kHighScoreAchievement) return Data().results.GetBestScore() >= kAchievementScore;
  return GoalOf(static_cast<BadgeId>(code)).IsReached();
}

}  // namespace tavomi
