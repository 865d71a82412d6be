#pragma once

#include "badges/effects/BRadiusScript.h"

namespace tavomi {

class MatchBadges;

/// The saver that blows a hole in the middle of the board, five seconds after it has stepped in.
class BigBoom : public Actor {
 public:
  explicit BigBoom(MatchBadges& badges);

  void BigBoomStart();

  BRadiusScript& BoomRadius;

 private:
  Routine DetonateBigBoom();
  void ShowBlast() const;

  MatchBadges& badges_;
};

}  // namespace tavomi
