#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/BadgeId.h"
#include "core/analytics/Taxonomy.h"

namespace tavomi {

/// What a boost leaves of a cooldown.
inline constexpr float kBoostedCooldown = 0.7f;

inline constexpr std::array<BadgeId, kBadgeCount> kAllBadges = [] {
  std::array<BadgeId, kBadgeCount> badges{};
  for (std::size_t i = 0; i < kBadgeCount; ++i) badges[i] = BadgeAt(i);
  return badges;
}();

// What is fixed about each badge. For an id that is no badge, these answer 0, false or nothing.

/// Coins for one match.
int GetBadgePrice(BadgeId badge);
/// Seconds, before any boost; 0 for a badge that has no cooldown.
float BadgeCooldown(BadgeId badge);
inline bool IsBoostable(BadgeId badge) { return BadgeCooldown(badge) > 0; }
/// Whether a random gift may be this badge.
bool IsGiftable(BadgeId badge);
/// Whether two different badges cannot be in one loadout.
bool ExcludeEachOther(BadgeId a, BadgeId b);

/// In the current language: its name, and what has to be done to unlock it.
std::string BadgeTitle(BadgeId badge);
std::string BadgeUnlockDesc(BadgeId badge);
/// The name of its sprite.
std::string_view BadgePictureName(BadgeId badge);

constexpr Taxonomy::BadgeType AnalyticsTypeOf(BadgeId badge) {
  return IsBadge(badge) ? static_cast<Taxonomy::BadgeType>(badge) : Taxonomy::BadgeType::None;
}

}  // namespace tavomi
