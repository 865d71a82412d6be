#pragma once

#include "core/BadgeId.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// In versus, a row of tabs that drop from the top panel, one for each badge that the opponent has just used.
class OpBadgeBanners : public Actor {
 public:
  /// `edge` lies on the lower edge of the top panel, and is drawn under it.
  explicit OpBadgeBanners(Object& edge);

  void OpUsedBadge(BadgeId badgeUsed) { Run(Show(badgeUsed)); }

 private:
  Routine Show(BadgeId badge);

  Object& group_;
};

}  // namespace tavomi
