#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace tavomi {

class AudioSource;
class Image;

/// The vehicle's body: its hull, the turret that sweeps, and the barrel that slides out in two pieces.
class TankAnimation final : public Component {
 public:
  TankAnimation();

  /// Unfolds the turret with that ammunition in its muzzle, and starts the sweep.
  void AnimateIn(Sprite ammunition);
  void ShowShot() { Run(Flash()); }
  /// Stops the sweep, and soon draws the barrel in.
  void AnimateOut();

  /// In the world.
  Vec2 TurretCentre() const { return turret_.WorldPosition(); }
  Vec2 FirePos() const;

 private:
  void TankAim() const;
  Routine CannonsIn();
  Routine CannonsOut();
  Routine Flash();

  Object& turret_;
  Image& showBullet_;
  Object& cannon2_;
  Object& cannon1_;
  Object& muzzleFlash_;
  AudioSource& sound_;
};

}  // namespace tavomi
