#pragma once

#include <vector>

#include "core/BadgeId.h"

namespace tavomi {

/// Unlocked by its goal, or bought.
bool IsBadgeAvailable(BadgeId badge);
/// Lent for now, as a gift or by a lesson.
bool IsBadgeFree(BadgeId badge);
void MakeBadgeFree(BadgeId badge);

/// The badges chosen for the coming match. Their prices are only reserved: the match charges them.
class Loadout {
 public:
  /// In the order of the bar.
  const std::vector<BadgeId>& BadgesList() const { return badges_; }
  int NumOfBadges() const { return static_cast<int>(badges_.size()); }
  bool Has(BadgeId badge) const;
  bool HasFreeSlot() const;

  /// The coins that no badge has reserved.
  int PointsToSpend() const;
  bool CanAfford(BadgeId badge) const;

  /// Answers the badge of the same family that had to go, or None.
  BadgeId Add(BadgeId badge);
  void Remove(BadgeId badge) { std::erase(badges_, badge); }

  /// What a random gift may be: nothing that the player already has for this match.
  std::vector<BadgeId> GiftCandidates() const;

 private:
  std::vector<BadgeId> badges_;
};

}  // namespace tavomi
