#pragma once

#include <cstddef>

namespace tavomi {

enum class BadgeId : int {
  None = 0,
  Wildcard = 1,
  Double = 2,
  FirstAid = 3,
  Chomp = 4,
  Tank = 5,
  Punch = 6,
  GetLucky = 7,
  Quad = 8,
  Shield = 9,
  GoodBoy = 10,
  BouncingBall = 11,
  Knuckles = 12,
  CreditCard = 13,
  FatBurner = 14,
  LifeSaver = 15,
  Cutter = 16,
  Pinball = 17,
  BigBoom = 18,
  /// No badge: among the free badges, it marks the boost that an ad has granted.
  AdBoost = 999,
};

inline constexpr std::size_t kBadgeCount = 18;

constexpr bool IsBadge(BadgeId badge) { return badge >= BadgeId::Wildcard && badge <= BadgeId::BigBoom; }

/// The place of a badge in tables of kBadgeCount entries, and the way back.
constexpr std::size_t BadgeIndex(BadgeId badge) { return static_cast<std::size_t>(badge) - 1; }
constexpr BadgeId BadgeAt(std::size_t index) { return static_cast<BadgeId>(index + 1); }

/// Whether the badge works by itself, without being tapped.
constexpr bool IsPassive(BadgeId badge) {
  using enum BadgeId;
  return badge == Double || badge == Quad || badge == CreditCard || badge == FatBurner ||
         badge == LifeSaver || badge == Cutter || badge == BigBoom;
}

}  // namespace tavomi
