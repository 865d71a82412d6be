#pragma once

#include <vector>

#include "core/BadgeId.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// The banner that presents newly unlocked badges: one, or a fan of the first three.
class GameOverBadgeUnlock : public Actor {
 public:
  GameOverBadgeUnlock(Object& parent, Vec2 position);

  /// The banner comes three seconds later, if there are any.
  void BadgesToShow(std::vector<BadgeId> badges);
  /// Sends it away, unless it is still arriving.
  void BannerTouched();

 private:
  Routine StartAnim(std::vector<BadgeId> badges);
  void AddTexts(float badgesWidth);

  Object& banner_;
  Object& bg_;
  Object& badgesHolder_;
  bool isSingle_ = true;
  bool canDismiss_ = false;
};

}  // namespace tavomi
