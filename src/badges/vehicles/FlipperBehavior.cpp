/*
 * Builds one flipper from a touch area and two hinges, one turning the picture and the other the
 * collider, at slightly different angles. Touches go through SetPressed, which swings both hinges
 * and tells the FlipperCollider whether to push. SetSolid decides separately whether a ball is
 * stopped at all. Everything is measured for one side and mirrored by the sign of the side.
 */
#include "badges/vehicles/FlipperBehavior.h"

#include "badges/vehicles/Arena.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Touchable.h"
#include "widgets/Panels.h"

namespace tavomi {
namespace {

constexpr Sprite kFlipper{"badges/vehicle/flipper"};
constexpr Clip kFlip{"badges/flipper"};

// In canvas units. The hinge is so near the wall that no ball can lodge behind it.
constexpr Vec2 kTouchArea{540, 180};
constexpr Vec2 kTouchCentre{270, -26};
constexpr float kHingeX = 510;
constexpr float kLength = 420;
constexpr float kRadius = 24;
constexpr float kBounce = 0.55f;

// Degrees, for the left flipper: the picture's, and the collider's.
constexpr float kRotateF = 25, kOriginF = -20;
constexpr float kRotateCol = 20, kRotateO = -23;
constexpr float kSwingSeconds = 0.1f;

constexpr float kPush = 100;
constexpr float kPushRadius = 10;

Object& AddHinge(Object& area, std::string name, float side, float leftAngle) {
  // The hinge is given from the parent's middle, so the area's own position is taken off: on the
  // left, (-510, 0) less (-270, -26) is (-240, 26).
  Object& hinge = area.AddChild(std::move(name), Vec2(side * kHingeX, 0) - area.position);
  hinge.rotation = -side * leftAngle;
  return hinge;
}

FlipperCollider& AddCollider(Object& hinge, float side) {
  // Set off by half its length, so that it runs from the hinge towards the middle.
  Object& blade = hinge.AddChild(side < 0 ? "FlipColL" : "FlipColR", {-side * kLength / 2, 0});
  blade.layer = layer::kWall;
  // Begins as a trigger, which stops no ball until SetSolid(true).
  blade.Add<Collider>(Shape::Capsule(kLength, kRadius), /*trigger=*/true).bounce = kBounce;
  return blade.Add<FlipperCollider>();
}

}  // namespace

void FlipperCollider::OnContactStay(Collider& other) {
  Body* ball = other.GetBody();
  if (!Pressed || !ball) return;
  const Vec2 at = ball->GetObject().WorldPosition();
  // The blast is centred below the ball and on its outer side. A ball at x = 1 is pushed from x =
  // 1.2, and so up and to the left.
  ball->AddExplosionForce(kPush, at + Vec2(at.x > 0 ? 0.2f : -0.2f, -0.5f), kPushRadius);
}

FlipperBehavior& FlipperBehavior::Create(Object& parent, float side) {
  // Only x is mirrored; the two areas, each 540 wide and centred 270 out, meet in the middle.
  return parent.AddChild(side < 0 ? "FlipperL" : "FlipperR", kTouchCentre * Vec2(side, 1), kTouchArea)
      .Add<FlipperBehavior>(side);
}

// The collider is hung on flipCol_, which must therefore stay declared before pusher_.
FlipperBehavior::FlipperBehavior(float side)
    : side_(side),
      flipper_(AddHinge(GetObject(), "Flipper", side, kOriginF)),
      flipCol_(AddHinge(GetObject(), "FlipCol", side, kRotateO)),
      pusher_(AddCollider(flipCol_, side)),
      sound_(AudioManager::AddEffectSource(GetObject(), kFlip)) {
  flipper_.AddChild("Picture", {-side * kLength / 2, 0}).Add<Image>(kFlipper).flipX = side > 0;
  BlockTouches(GetObject());
  ShieldBoardFrom(GetObject());

  Touchable& touch = TouchableOf(GetObject());
  touch.Down.Connect(*this, [this](const Pointer&) { SetPressed(true); });
  touch.Up.Connect(*this, [this](const Pointer&) { SetPressed(false); });
  // A finger that slides off the area without lifting must let the flipper drop too.
  touch.Exit.Connect(*this, [this](const Pointer&) { SetPressed(false); });
}

void FlipperBehavior::SetSolid(bool solid) const { pusher_.GetObject().Get<Collider>()->trigger = !solid; }

void FlipperBehavior::SetPressed(bool pressed) {
  // Leaving the area and then lifting the finger releases twice; the second call changes nothing
  // and must not sound again.
  if (std::exchange(pusher_.Pressed, pressed) == pressed) return;
  tween::Rotate(flipper_, -side_ * (pressed ? kRotateF : kOriginF), kSwingSeconds);
  tween::Rotate(flipCol_, -side_ * (pressed ? kRotateCol : kRotateO), kSwingSeconds);
  sound_.SetPitch(pressed ? 1 : 0.8f).Play();
}

}  // namespace tavomi
