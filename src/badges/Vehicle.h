#pragma once

#include "badges/vehicles/Ammo.h"
#include "badges/vehicles/Flippers.h"

namespace tavomi {

class MatchBadges;
class TankAnimation;
class TankFire;
class gameConstructor;

/// The tank that fires the shell, the ball and the pinball: it comes in from above, sweeps its turret
/// until the player fires its one shot, and leaves. There is one at a time.
class Vehicle : public Actor {
 public:
  explicit Vehicle(MatchBadges& badges);

  /// Does nothing while one is out.
  void ActivateTank(AmmoType type);
  /// Keeps the vehicle for a lucky roll that is about to call it.
  void Request() { isTankRequested_ = true; }
  /// It is out or asked for.
  bool IsTaken() const { return tankOut_ || isTankRequested_; }
  /// At the end of the match, one that has not fired leaves without a shot.
  void Dismiss();

 private:
  void Fire();
  void TankFired();
  void Leave();

  MatchBadges& badges_;
  gameConstructor& game_;
  Flippers flippers_;
  TankAnimation& tank_;
  TankFire& button_;
  AmmoType ammo_ = AmmoType::Tank;
  bool isTankRequested_ = false;
  bool tankOut_ = false;
  /// It is out and has not fired.
  bool isTankActive_ = false;
};

}  // namespace tavomi
