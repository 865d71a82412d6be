/*
 * Animates the vehicle's turret through its entry, sweep, shot and exit. AnimateIn puts the parts
 * back to their folded state and starts the growth, the barrel routine and the repeating sweep
 * side by side. The sweep's timer doubles as a sign that the vehicle is still aiming: AnimateOut
 * cancels it, and CannonsIn then leaves out what remains of the loading.
 */
#include "badges/vehicles/TankAnimation.h"

#include "board/hud/MatchHud.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Image.h"

namespace tavomi {
namespace {

constexpr Clip kTankIn{"badges/tank-in"};
constexpr Clip kTankFire{"badges/tank-fire"};
constexpr Clip kMotor{"badges/tank-motor"};

constexpr char kAim[] = "TankAim";
constexpr float kSweepDegrees = 60;

// Along the barrel, which points down.
constexpr Vec2 kC1Pos{0, -105};
constexpr Vec2 kC2Pos{0, -180};
constexpr float kMuzzleDistance = 200;
constexpr Vec2 kBulletTypePos{0, -220};
constexpr float kBulletShownY = -240;
constexpr Vec2 kFlashPos{0, -290};

Object& AddPart(Object& parent, std::string name, Sprite sprite, Vec2 position = {}) {
  return parent.AddChild(std::move(name), position).Add<Image>(sprite).GetObject();
}

Object& AddTurret(Object& body) {
  AddPart(body, "Hull", "badges/vehicle/hull");
  return body.AddChild("Turret");
}

}  // namespace

// The other parts are hung on turret_, so it must stay the first member declared.
TankAnimation::TankAnimation()
    : turret_(AddTurret(GetObject())),
      showBullet_(turret_.AddChild("ShowBullet").Add<Image>()),
      cannon2_(AddPart(turret_, "Cannon2", "badges/vehicle/muzzle")),
      cannon1_(AddPart(turret_, "Cannon1", "badges/vehicle/barrel")),
      muzzleFlash_(AddPart(turret_, "MuzzleFlash", "badges/vehicle/flash", kFlashPos)),
      sound_(AudioManager::AddEffectSource(GetObject())) {
  AddPart(turret_, "Dome", "badges/vehicle/turret");
  // The sprites point right when unturned, and the barrel points down.
  showBullet_.GetObject().rotation = -90;
  muzzleFlash_.SetActive(false);
}

// The barrel points down at rotation 0, hence the 90 degrees taken off. The distance is in stage
// units and is divided to get world units.
Vec2 TankAnimation::FirePos() const {
  // By the angle alone, so that a shot while the turret is still growing is as strong as any.
  return TurretCentre() + Direction(turret_.rotation - 90) * (kMuzzleDistance / MatchHud::kStageUnits);
}

void TankAnimation::AnimateIn(Sprite ammunition) {
  sound_.Play(kTankIn);
  showBullet_.SetSprite(ammunition);
  showBullet_.SetNativeSize();
  showBullet_.color = kClear;
  showBullet_.GetObject().position = kBulletTypePos;
  turret_.rotation = 0;
  turret_.scale = cannon1_.scale = cannon2_.scale = cannon1_.position = cannon2_.position = Vec2(0);

  Run(CannonsIn());
  tween::Scale(turret_, 1, 0.3f).Delay(0.4f).With(Ease::OutBack);
  // One TankAim takes two seconds, a second to each side, so each repeat begins as the last one
  // ends.
  Every(kAim, 0.6f, 2, [this] { TankAim(); });
}

void TankAnimation::TankAim() const {
  tween::Rotate(turret_, -kSweepDegrees, 1);
  tween::Rotate(turret_, kSweepDegrees, 1).Delay(1);
}

Routine TankAnimation::CannonsIn() {
  co_await NextFrame();
  tween::Move(cannon1_, kC1Pos, 0.2f).Delay(0.7f).With(Ease::OutBack);
  tween::Move(cannon2_, kC2Pos, 0.2f).Delay(0.9f).With(Ease::OutBack);
  co_await Seconds(0.8f);
  // Hidden until now, the pieces appear when the first is already sliding out and the second is
  // about to.
  cannon1_.scale = cannon2_.scale = Vec2(1);
  // A quick finger has fired by now.
  if (!IsPending(kAim)) co_return;
  sound_.Play(kMotor);
  co_await Seconds(0.2f);
  // Asked again because the shot may have come during the wait, and the muzzle must then stay
  // empty.
  if (!IsPending(kAim)) co_return;
  showBullet_.color = kWhite;
  tween::MoveY(showBullet_.GetObject(), kBulletShownY, 0.2f);
}

Routine TankAnimation::Flash() {
  constexpr float kSeconds = 0.63f;
  sound_.Play(kTankFire);
  showBullet_.color = kClear;
  muzzleFlash_.SetActive(true);
  // The last flash faded this to 0.
  muzzleFlash_.alpha = 1;
  tween::Fade(muzzleFlash_, 0, kSeconds).With(Ease::OutQuad);
  co_await Seconds(kSeconds);
  muzzleFlash_.SetActive(false);
}

void TankAnimation::AnimateOut() {
  Cancel(kAim);
  // Cancelling the timer does not stop a turn under way; this does, and holds the turret at its
  // angle. It ends the growth as well, so the full scale has to be set by hand.
  tween::Cancel(turret_);
  turret_.scale = Vec2(1);
  Run(CannonsOut());
}

Routine TankAnimation::CannonsOut() {
  // The barrel stays out for a second after the sweep has stopped.
  co_await Seconds(1);
  tween::Move(cannon1_, {}, 0.2f).Delay(0.2f);
  tween::Move(cannon2_, {}, 0.3f).Delay(0.1f);
}

}  // namespace tavomi
