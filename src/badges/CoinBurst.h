#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class BadgeSlot;
class MatchBadges;
class Particles;

/// How the Double and Quad badges show that they are paying: their slot hops and spills coins.
class CoinBurst {
 public:
  explicit CoinBurst(MatchBadges& badges);

  /// After a valid word of that many letters.
  void CoinCandy(bool isQuad, int letters);
  void PulseSlot(float seconds) const;

 private:
  BadgeSlot* Slot() const;

  MatchBadges& badges_;
  Particles& coins_;
  Tween hop_;
};

}  // namespace tavomi
