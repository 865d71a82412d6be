#pragma once

#include <bitset>

#include "badges/vehicles/Ammo.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace tavomi {

class AudioSource;
class Body;
class touchController;

/// A projectile in flight. It destroys every tile that it passes, and ends in the catch zone.
/// This sits on a child of the body, with the trigger that feels the tiles.
class Bullet final : public Component {
 public:
  /// Fires a new one from that point of the world.
  static Bullet& Launch(const Projectile& projectile, Vec2 from, Vec2 force);

  Bullet(Projectile::Kind kind, Body& body, Object& picture);

  void OnTrigger(Collider& other) override;
  void OnFrame() override;

  /// Just before it is destroyed.
  Signal<> Caught;

 private:
  void Bounce(const Object& wall);
  void BounceSpriteAnim(const Object& wall) const;
  void Hit(touchController& tile);

  Projectile::Kind kind_;
  Body& body_;
  Object& picture_;
  AudioSource& sound_;
  /// Which of a, e, i, o and u it has destroyed.
  std::bitset<5> vowels_;
};

}  // namespace tavomi
