#pragma once

#include "badges/BadgeBehavior.h"
#include "badges/badgeSelectionController.h"
#include "badges/bar/fillBadges.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// One slot of the bar: what it holds and shows, when it may be used, and what using it does and costs.
class BadgeSlot final : public Component {
 public:
  explicit BadgeSlot(MatchBadges& badges)
      : look(GetObject()), behavior(badges, *this), control(badges, *this) {}

  /// `None` while it is empty or locked.
  BadgeId Badge() const { return look.BadgeType(); }

  fillBadges look;
  BadgeBehavior behavior;
  badgeSelectionController control;
};

}  // namespace tavomi
