#pragma once

#include "badges/loadout/BadgeManager.h"
#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/StoreItemCode.h"
#include "core/badges/Catalogue.h"
#include "e2e/Player.h"

namespace tavomi::test {

struct LoadoutSetup {
  int coins = 0;
  int slots = 1;
  /// All others are locked. A fresh one has not been tapped since its unlock.
  std::vector<BadgeId> unlocked, fresh;
  /// Bought in the store.
  std::vector<StoreItemCode> owned;
  int stage = pref::kStageBadgeUsed;
  GameModeKind mode = GameModeKind::Classic;
  /// A versus match with badges, against someone who says nothing.
  bool versus = false;
  bool adsRemoved = false;
  std::string locale = "en_US";
};

/// A player for whom the match scene has just opened.
class AtLoadout : public Player {
 public:
  explicit AtLoadout(const LoadoutSetup& setup);

  /// Turns the page first, if need be.
  void TapCard(BadgeId badge);
  void WaitForPlay();

  BadgeManager& Manager();
  /// What the bar holds.
  std::vector<BadgeId> Equipped();
};

int CountEvents(Player& player, std::string_view event);

}  // namespace tavomi::test
