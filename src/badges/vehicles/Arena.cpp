/*
 * Builds the still surroundings of a shot and sets which layers feel each other. BuildArena fills
 * that table first, then adds bouncing walls and a ceiling, with catch zones further out at both
 * sides and below. ShieldBoardFrom stands apart from this and covers a single control.
 */
#include "badges/vehicles/Arena.h"

#include "board/rules/Geometry.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

/// Far more than the fastest shot covers in a step.
constexpr float kThickness = 2;
constexpr float kCeiling = 4.9f;
/// Below the tallest screen, and far enough aside for a bullet to have left any.
constexpr float kCatchDepth = -6.8f;
constexpr float kCatchReach = 5;
constexpr float kSpan = 16;
constexpr float kWallBounce = 0.95f;

void SetWhoMeetsWhom() {
  using namespace layer;
  physics::SetLayerMeets(kWall, 0);
  physics::SetLayerMeets(kBasket, 0);
  physics::SetLayerMeets(kCatchZone, 0);
  physics::SetLayerMeets(kBoomMark, 0);
  physics::SetLayerMeets(kTouchShield, 0);
  physics::SetLayerMeets(kBall, MaskOf(kWall, kBasket));
  physics::SetLayerMeets(kPinball, MaskOf(kWall));
  // This layer belongs to the trigger alone, so a ball can feel tiles and the catch zone without
  // being turned aside by them. Its solid body, on its own layer, meets just the walls and, for
  // kBall, the basket.
  physics::SetLayerMeets(kShot, BoomMask | MaskOf(kWall, kBasket, kCatchZone));
  physics::SetLayerMeets(kChomp, BoomMask | MaskOf(kCatchZone));
  physics::SetLayerMeets(kGoodBoy, BoomMask | MaskOf(kFloor, kCatchZone));
}

Collider& AddSide(Object& arena, std::string name, int sideLayer, Vec2 centre, Vec2 size) {
  Object& side = arena.AddChild(std::move(name), centre);
  side.layer = sideLayer;
  return side.Add<Collider>(Shape::Box(size));
}

}  // namespace

void BuildArena() {
  SetWhoMeetsWhom();
  Object& arena = Object::Create("Arena");
  constexpr float kHalf = kThickness / 2;
  constexpr Vec2 kUpright{kThickness, kSpan}, kLevel{kSpan, kThickness};

  for (const float side : {-1.f, 1.f}) {
    // The centre lies half a thickness outside the edge: 2.81 + 1 = 3.81, which leaves the inner
    // face at 2.81.
    AddSide(arena, "Wall", layer::kWall, {side * (kArenaHalfWidth + kHalf), 0}, kUpright).bounce =
        kWallBounce;
    AddSide(arena, "CatchZone", layer::kCatchZone, {side * (kCatchReach + kHalf), 0}, kUpright);
  }
  AddSide(arena, "Ceiling", layer::kWall, {0, kCeiling + kHalf}, kLevel).bounce = kWallBounce;
  AddSide(arena, "CatchZone", layer::kCatchZone, {0, kCatchDepth - kHalf}, kLevel);
}

void ShieldBoardFrom(Object& control) {
  Object& shield = control.AddChild("TouchShield");
  shield.layer = layer::kTouchShield;
  shield.z = -5;
  // The size is read once, so the control must have its final size before this call.
  shield.Add<Collider>(Shape::Box(control.size), /*trigger=*/true);
}

}  // namespace tavomi
