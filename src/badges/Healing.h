#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class MatchBadges;

/// The two badges that cure the board of its traps. The shield also keeps new ones off for a while.
class Healing : public Actor {
 public:
  explicit Healing(MatchBadges& badges) : badges_(badges) {}

  void FirstAid();
  void Shield();

 private:
  void Cure();

  MatchBadges& badges_;
};

}  // namespace tavomi
