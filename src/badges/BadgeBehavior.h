#pragma once

namespace tavomi {

class BadgeSlot;
class MatchBadges;
class gameConstructor;

/// Sets off the effect of a slot's badge, and charges for it at most once a match.
class BadgeBehavior {
 public:
  BadgeBehavior(MatchBadges& badges, BadgeSlot& slot) : badges_(badges), slot_(slot) {}

  void StartBehavior();
  /// Charges for a use, and tells the opponent of it.
  void Spend();
  /// Takes the price, unless it has been taken or the badge is free or owned.
  void Charge();
  /// What `Charge` would take now.
  int BadgeUsedPrice() const;

 private:
  void RunEffect() const;

  MatchBadges& badges_;
  BadgeSlot& slot_;
  bool badgeUsed_ = false;
};

}  // namespace tavomi
