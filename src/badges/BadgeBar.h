#pragma once

#include <array>
#include <span>
#include <vector>

#include "badges/BadgeSlot.h"
#include "engine/base/Signal.h"

namespace tavomi {

/// The six slots under the typing zone. The loadout fills them, and what they hold when the countdown
/// starts is what the match is played with.
class BadgeBar {
 public:
  static constexpr int kSlots = 6;

  explicit BadgeBar(MatchBadges& badges);

  /// Counted from 1. Its object rests at y 0 in a parent of its own, so it may be lifted.
  BadgeSlot& Slot(int number) const { return *slots_.at(number - 1); }
  /// The slot that holds the badge, if it is equipped.
  BadgeSlot* Find(BadgeId badge) const;
  std::vector<BadgeId> Equipped() const;
  /// As if a finger had tapped it.
  void TapSlot(int number) const { Slot(number).control.badgeClickUp(); }

  /// Takes away the locked and the empty slots, and for a match without badges the whole bar.
  void HideLockedSlots(bool NoBdges) const;
  /// Switches on the badges that need no tap, and charges those that work from the start.
  void ActivatePassives() const;
  void ActivateSelectables() const;
  /// The coins of the badges that were never used, and so never charged.
  int CheckUnusedBadges() const;

  void PutOpBadges(std::span<const BadgeId> opBadges) const;
  /// For a peek at the opponent: their badges take the place of the player's.
  void ShowOpponent(bool show) const;

  /// Taps before the countdown.
  Signal<> LockedSlotTapped;
  Signal<BadgeId> EquippedSlotTapped;
  /// The back key before the countdown: closes the loadout's top popup, and says whether there was one.
  Callback<bool()> CloseTopPanel;
  /// Below 1 after a boost.
  float CooldownMultiplier = 1;

 private:
  gameConstructor& game_;
  Object& own_;
  Object& opponent_;
  std::array<BadgeSlot*, kSlots> slots_{};
};

}  // namespace tavomi
