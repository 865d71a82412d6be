/*
 * Works out what the player may still equip. Coins, slots and free badges are read from the shared
 * profile data on each call, while the equipped list is the loadout's own, so a change in the
 * profile shows at once.
 */
#include "badges/loadout/Loadout.h"

#include <algorithm>

#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"

namespace tavomi {
namespace {

int CostOf(BadgeId badge) { return Data().purchases.FreeOrOwnedBadge(badge) ? 0 : GetBadgePrice(badge); }

}  // namespace

bool IsBadgeAvailable(BadgeId badge) {
  return Data().profile.IsUnlocked(badge) || Data().purchases.OwnedBadge(badge);
}

bool IsBadgeFree(BadgeId badge) { return std::ranges::count(Data().purchases.FreeBadgeTypes, badge) > 0; }

void MakeBadgeFree(BadgeId badge) {
  if (!IsBadgeFree(badge)) Data().purchases.FreeBadgeTypes.push_back(badge);
}

bool Loadout::Has(BadgeId badge) const { return std::ranges::count(badges_, badge) > 0; }

bool Loadout::HasFreeSlot() const { return NumOfBadges() < Data().profile.MaxBadges; }

// With 1000 coins and equipped badges priced 300 and 200, the second of them owned, 700 are left.
int Loadout::PointsToSpend() const {
  int coins = Data().profile.TotalScore;
  for (const BadgeId badge : badges_) coins -= CostOf(badge);
  return coins;
}

bool Loadout::CanAfford(BadgeId badge) const { return CostOf(badge) <= PointsToSpend(); }

// Tests neither the coins nor the free slot; that is left to the caller.
BadgeId Loadout::Add(BadgeId badge) {
  const auto rival =
      std::ranges::find_if(badges_, [=](BadgeId other) { return ExcludeEachOther(badge, other); });
  // Copied out before Remove, since erasing from the vector invalidates the iterator.
  const BadgeId displaced = rival == badges_.end() ? BadgeId::None : *rival;
  Remove(displaced);
  badges_.push_back(badge);
  return displaced;
}

std::vector<BadgeId> Loadout::GiftCandidates() const {
  std::vector<BadgeId> candidates;
  for (const BadgeId badge : kAllBadges) {
    if (IsGiftable(badge) && !Has(badge) && !Data().purchases.FreeOrOwnedBadge(badge))
      candidates.push_back(badge);
  }
  return candidates;
}

}  // namespace tavomi
