#pragma once

#include <span>

#include "core/BadgeId.h"

namespace tavomi {

class BadgeBar;

/// The bar while the loadout is chosen: it shows the equipped badges, and a lock on each slot not yet bought.
class LoadoutSlots {
 public:
  explicit LoadoutSlots(BadgeBar& bar) : bar_(bar) {}

  void Show(std::span<const BadgeId> badges, bool boosted) const;

  /// Raises the slot of that number above the others.
  void LiftBadgeSlot(int number);
  void Lower() { LiftBadgeSlot(0); }

  /// False while a slot's purchase is being celebrated.
  bool CanLiftSlot = true;

 private:
  BadgeBar& bar_;
  int lifted_ = 0;
};

}  // namespace tavomi
