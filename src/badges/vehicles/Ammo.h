#pragma once

#include "core/BadgeId.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

/// What the vehicle is loaded with, and by whom.
enum class AmmoType { Tank = 1, Ball, Pinball, LuckyTank, LuckyBall };

/// How a projectile looks and flies. All are fired with the same force, so the mass sets the speed.
struct Projectile {
  enum class Kind { Bullet, Ball, Pinball };

  Kind kind;
  Sprite sprite;
  float radius;
  float mass;
  float gravityScale;
  float drag;
};

/// Flies dead straight.
inline constexpr Projectile kBullet{Projectile::Kind::Bullet, "badges/vehicle/bullet", 0.2f, 0.34f, 0, 0};
/// Light enough to outlast the basket's opening once or twice.
inline constexpr Projectile kBall{Projectile::Kind::Ball, "badges/vehicle/ball", 0.23f, 0.6f, 0.65f, 0};
/// Slow enough for a finger to get from the fire button to a flipper.
inline constexpr Projectile kPinball{
    Projectile::Kind::Pinball, "badges/vehicle/pinball", 0.2f, 0.7f, 0.45f, 0.25f};

constexpr const Projectile& ProjectileOf(AmmoType ammo) {
  if (ammo == AmmoType::Pinball) return kPinball;
  return ammo == AmmoType::Ball || ammo == AmmoType::LuckyBall ? kBall : kBullet;
}

/// The badge whose slot cools down after the shot.
constexpr BadgeId BadgeOf(AmmoType ammo) {
  switch (ammo) {
    case AmmoType::Tank: return BadgeId::Tank;
    case AmmoType::Ball: return BadgeId::BouncingBall;
    case AmmoType::Pinball: return BadgeId::Pinball;
    default: return BadgeId::GetLucky;
  }
}

}  // namespace tavomi
