#pragma once

#include "badges/effects/LuckyRoll.h"
#include "engine/time/Actor.h"

namespace tavomi {

class MatchBadges;
class badgeSelectionController;

/// The gamble: a happy or a sad face, and a moment later what it promised.
class GetLucky : public Actor {
 public:
  explicit GetLucky(MatchBadges& badges) : badges_(badges) {}

  /// Rolls, and starts the slot's cooldown unless a vehicle's shot will.
  void RandomB(badgeSelectionController& slot);

 private:
  void Bring(LuckyEffect effect);

  MatchBadges& badges_;
};

}  // namespace tavomi
