/*
 * Brings the tank in, fires its one shot and sends it off. `ActivateTank` slides the tank and its
 * button in and arms the button, whose `Fired` signal leads through `Fire` and `TankFired` to
 * `Leave`; `Dismiss` reaches `Leave` without a shot. Two flags follow the visit: `isTankActive_`
 * ends when the tank starts to leave, `tankOut_` only once it is well out of sight.
 */
#include "badges/Vehicle.h"

#include "badges/MatchBadges.h"
#include "badges/vehicles/Arena.h"
#include "badges/vehicles/BasketBound.h"
#include "badges/vehicles/Bullet.h"
#include "badges/vehicles/TankAnimation.h"
#include "badges/vehicles/TankFire.h"
#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "engine/input/Vibration.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr float kTankY = 858, kTankHiddenY = 2100;
constexpr float kButtonY = -858, kButtonHiddenY = -1400;
constexpr float kSlideSeconds = 0.6f;
constexpr float kHolsterSeconds = 1.5f;
/// For each world unit from the turret's centre to its muzzle.
constexpr float kForce = 200;

constexpr char kArming[] = "ReadyToFire";
constexpr char kRetractFlippers[] = "PinballKilled";
constexpr float kPinballSeconds = 20;

Object& AddHidden(Object& stage, std::string name, float y) {
  Object& object = stage.AddChild(std::move(name), {0, y});
  object.order = order::kVehicle;
  object.SetActive(false);
  return object;
}

void SlideIn(Object& object, float y) {
  object.SetActive(true);
  tween::MoveY(object, y, kSlideSeconds).With(Ease::OutBack);
}

void SlideOut(Object& object, float y) {
  tween::MoveY(object, y, kSlideSeconds).Delay(0.6f).With(Ease::InBack).Then([&object] {
    object.SetActive(false);
  });
}

}  // namespace

// `game_` must be declared before the flippers, the tank and the button, which are all built from
// it.
Vehicle::Vehicle(MatchBadges& badges)
    : badges_(badges),
      game_(badges.game),
      flippers_(game_.hud.stage),
      tank_(AddHidden(game_.hud.stage, "Tank", kTankHiddenY).Add<TankAnimation>()),
      button_(AddHidden(game_.hud.stage, "TankBtn", kButtonHiddenY).Add<TankFire>()) {
  button_.Fired.Connect(*this, [this] { Fire(); });
}

void Vehicle::ActivateTank(AmmoType type) {
  if (tankOut_) return;
  tankOut_ = isTankActive_ = true;
  ammo_ = type;

  SlideIn(tank_.GetObject(), kTankY);
  SlideIn(button_.GetObject(), kButtonY);
  tank_.AnimateIn(ProjectileOf(type).sprite);
  button_.PutAmmo(type);
  // The button is armed when the slide ends, not while the tank is still moving.
  After(kArming, kSlideSeconds, [this] { button_.ReadyToFire = true; });
  if (type == AmmoType::Pinball) flippers_.Raise();

  if (!game_.state.WillShowBadgeTutoPop) return;
  game_.hud.Blob.ForceHide();
  game_.tutorial->HideTutoRayBlocker();
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_13_Badge_Select);
}

void Vehicle::Fire() {
  const Projectile& projectile = ProjectileOf(ammo_);
  // The longer the barrel, the harder the shot: a muzzle 0.5 from the turret's centre gives a
  // force of 100.
  Bullet& shot =
      Bullet::Launch(projectile, tank_.FirePos(), (tank_.FirePos() - tank_.TurretCentre()) * kForce);
  if (projectile.kind == Projectile::Kind::Ball) {
    Object& basket = BasketBound::Create().GetObject();
    shot.Caught.Connect(basket, [&basket] { basket.Destroy(); });
  } else if (projectile.kind == Projectile::Kind::Pinball) {
    shot.Caught.Connect(*this, [this] { flippers_.PinballKilled(); });
    // Whichever comes first, the catch or 20 seconds, retracts the flippers. The catch does not
    // cancel the timer, so `PinballKilled` must bear a second call.
    After(kRetractFlippers, kPinballSeconds, [this] { flippers_.PinballKilled(); });
  }

  if (Prefs::GetInt(pref::kVibrate, 1) == 1) Vibrate();
  tank_.ShowShot();
  TankFired();
}

void Vehicle::TankFired() {
  game_.effects.FlashScreen();
  game_.effects.ShakeCam(0.3f, 0.3f);
  // The cooldown of the slot starts with the shot, since `Use` left it waiting.
  if (BadgeSlot* slot = badges_.bar.Find(BadgeOf(ammo_))) slot->control.ReviveBadge();
  Leave();
}

void Vehicle::Dismiss() {
  if (!isTankActive_) return;
  // Without this, a tank dismissed during its slide in would still arm its button on the way out.
  Cancel(kArming);
  button_.ReadyToFire = false;
  After(kRetractFlippers, 1, [this] { flippers_.PinballKilled(); });
  Leave();
}

void Vehicle::Leave() {
  isTankActive_ = false;
  SlideOut(tank_.GetObject(), kTankHiddenY);
  SlideOut(button_.GetObject(), kButtonHiddenY);
  tank_.AnimateOut();
  // Sliding out takes 1.2 seconds, a delay of 0.6 and a move of 0.6. The tank is released after
  // 1.5, so the old slide cannot hide a tank that has just been called in.
  After("TankHolstered", kHolsterSeconds, [this] { tankOut_ = isTankRequested_ = false; });

  // The exchange clears the flag, so that the event is logged once for the tutorial.
  if (std::exchange(game_.state.WillShowBadgeTutoPop, false))
    AnalyticsManager::LogEvent(Event::Interactive_Tuto_14_Badge_Used);
}

}  // namespace tavomi
