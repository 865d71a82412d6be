/*
 * Runs through the whole badge catalogue, unlocks whatever has met its goal, and tells the
 * profile, the analytics and the listeners of `AchievementEarned` about each. Badges already
 * unlocked are skipped, so repeated calls don't report them again.
 */
#include "match/result/BadgeUnlocks.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/badges/Catalogue.h"
#include "core/badges/Goals.h"
#include "core/profile/DataControl.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr int kTankLent = 1, kTankTakenBack = 2;

void TakeBackTutorialTank() {
  // Only the lent state is acted on, and the state written below is a different one, so this
  // happens once. A tank that is no longer in the list is simply passed over.
  if (Prefs::GetInt(pref::kTutoTankActive, 0) != kTankLent) return;
  std::vector<BadgeId>& free = Data().purchases.FreeBadgeTypes;
  if (const auto tank = std::ranges::find(free, BadgeId::Tank); tank != free.end()) free.erase(tank);
  Prefs::SetInt(pref::kTutoTankActive, kTankTakenBack);
  Prefs::Save();
}

void BadgeUnlocked(BadgeId badge) {
  Data().profile.Unlock(badge);
  AnalyticsManager::LogEvent(Event::Badge_Unlocked,
                             {{EventProperty::Badge, AnalyticsTypeOf(badge)},
                              {EventProperty::Solo_Match_Count, Data().profile.TsGames}});
  Data().results.AchievementEarned.Emit(badge);
}

}  // namespace

std::vector<BadgeId> CheckUnlockedBadges() {
  TakeBackTutorialTank();
  std::vector<BadgeId> unlocked;
  for (std::size_t index = 0; index < kBadgeCount; ++index) {
    const BadgeId badge = BadgeAt(index);
    if (Data().profile.IsUnlocked(badge) || !GoalOf(badge).IsReached()) continue;
    BadgeUnlocked(badge);
    unlocked.push_back(badge);
  }
  // One save covers the whole batch, and a call that unlocks nothing doesn't reach it.
  if (!unlocked.empty()) Data().SaveData();
  return unlocked;
}

}  // namespace tavomi
