#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class BadgeSlot;
class MatchBadges;
class gameConstructor;

/// The taps that a slot accepts, its cooldown, and the hop by which it reminds the player that it is ready.
/// Once the match is over it does nothing at all.
class badgeSelectionController : public Actor {
 public:
  /// The seconds before a dial starts to fill: longer for as long as a shield or a Good Boy lasts.
  static constexpr float kPlainWait = 0.3f, kShieldWait = 25.3f, kLuckyShieldWait = 26.3f,
                         kLuckyGoodBoyWait = 30.3f;

  badgeSelectionController(MatchBadges& badges, BadgeSlot& slot);

  /// Play begins. The slots' first reminders ripple along the bar in the order of `SlotNum`.
  void GameStarted(int SlotNum);
  void badgeClickUp();
  bool IsReady() const { return selectable_; }

  /// Greys the slot and starts its cooldown, in place of any that is running.
  void ReviveBadge(float wait = kPlainWait);
  /// A saver serves once a match.
  void SaverUsed();
  /// The wildcard was spent in a valid word, or came back from the word unused.
  void WildUsed();
  void WildOnWordPressed();

 private:
  void TapInLoadout() const;
  bool IsBlocked() const;
  void Use();
  void TogglePunch();
  void ClosePunch();

  void MakeReady();
  void MakeUnready(float shade);
  Routine CoolDown(float wait);
  void RemindAfter(float seconds);
  void SelectableReminder();

  MatchBadges& badges_;
  gameConstructor& game_;
  BadgeSlot& slot_;
  RoutineRun cooldown_;
  bool selectable_ = false;
  /// The punch or the knuckles are switched on from this slot.
  bool confirmUse_ = false;
};

}  // namespace tavomi
