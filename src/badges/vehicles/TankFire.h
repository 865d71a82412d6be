#pragma once

#include "badges/vehicles/Ammo.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Image;

/// The fire button, which shows what the vehicle is loaded with.
class TankFire final : public Component {
 public:
  TankFire();

  void PutAmmo(AmmoType type) const;

  /// Cleared by the press that it lets through.
  bool ReadyToFire = false;
  Signal<> Fired;

 private:
  Image* showBulletType_;
};

}  // namespace tavomi
