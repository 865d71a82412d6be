/*
 * Launches projectiles and decides what happens at each touch. Launch builds a moving object with
 * the body and picture, and hangs a slightly larger trigger under it that carries the Bullet.
 * Physics alone moves and deflects the body, while OnTrigger sorts the touches into an end in the
 * catch zone, a destroyed tile, or a bounce with its sound and splash. The vowels collected on the
 * way belong to this one shot.
 */
#include "badges/vehicles/Bullet.h"

#include "badges/vehicles/Arena.h"
#include "badges/vehicles/BasketBound.h"
#include "board/tiles/TileEffects.h"
#include "board/touchController.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

using Kind = Projectile::Kind;

constexpr Clip kBounceClip{"badges/bounce"};
constexpr Sprite kBounceMark{"badges/vehicle/bounce"};
constexpr std::u32string_view kVowels = U"aeiou";

/// The trigger must reach a wall that the solid ball bounces off.
constexpr float kTriggerMargin = 0.03f;
/// A flipper's tip is faster than the eye can follow.
constexpr float kTopSpeed = 13;

void AddTrail(Object& shot, const Projectile& projectile) {
  const Color color = projectile.kind == Kind::Pinball ? palette::kBlue : palette::kAmber;
  shot.AddChild("Trail").Add<Particles>(ParticleStyle{.round = true,
                                                      .colors = {color.WithAlpha(0.5f)},
                                                      .rate = 60,
                                                      .life = 0.25f,
                                                      .size = 1.4f * projectile.radius,
                                                      .endScale = 0.1f,
                                                      .fade = 1});
}

}  // namespace

Bullet& Bullet::Launch(const Projectile& projectile, Vec2 from, Vec2 force) {
  const BuildScope scope;
  Object& shot = Object::Create("Projectile");
  shot.position = from;
  shot.order = order::kVehicle;
  shot.z = -1;

  AddTrail(shot, projectile);
  Object& picture = shot.AddChild("Picture");
  picture.Add<Image>(projectile.sprite);
  // Scaling by height keeps the proportions: a radius of 0.2 gives a picture 0.4 high.
  picture.size *= 2 * projectile.radius / picture.size.y;
  picture.rotation = Degrees(std::atan2(force.y, force.x));

  Body& body = shot.Add<Body>();
  body.mass = projectile.mass;
  body.gravityScale = projectile.gravityScale;
  body.drag = projectile.drag;
  body.AddForce(force);
  // A bullet gets no solid collider, so nothing can deflect it and only its trigger feels the
  // tiles.
  if (projectile.kind != Kind::Bullet) {
    shot.layer = projectile.kind == Kind::Ball ? layer::kBall : layer::kPinball;
    shot.Add<Collider>(Shape::Circle(projectile.radius));
  }

  Object& trigger = shot.AddChild("Trigger");
  trigger.layer = layer::kShot;
  trigger.Add<Collider>(Shape::Circle(projectile.radius + kTriggerMargin), /*trigger=*/true);
  return trigger.Add<Bullet>(projectile.kind, body, picture);
}

Bullet::Bullet(Kind kind, Body& body, Object& picture)
    : kind_(kind),
      body_(body),
      picture_(picture),
      sound_(AudioManager::AddEffectSource(GetObject(), kBounceClip)) {}

void Bullet::OnFrame() {
  // Both parts of the velocity shrink alike, which keeps the direction: (0, 26) becomes (0, 13).
  if (const float speed = Length(body_.velocity); speed > kTopSpeed) body_.velocity *= kTopSpeed / speed;
  // Rolls the ball with its sideways travel, clockwise when it moves right, by one radian for each
  // width of the picture.
  if (kind_ == Kind::Ball) picture_.rotation -= Degrees(body_.velocity.x * Time::Delta() / picture_.size.x);
}

void Bullet::OnTrigger(Collider& other) {
  Object& touched = other.GetObject();
  if (touched.layer == layer::kCatchZone) {
    // Listeners are told while the projectile still exists. Destroying the body's object takes
    // this child with it, so nothing may follow.
    Caught.Emit();
    return body_.GetObject().Destroy();
  }
  if (touchController* tile = touchController::Of(&touched)) return Hit(*tile);

  // The trigger also feels things that do not stop the body, such as a flipper that is not solid.
  // A pinball falls through the basket, and without the last test it would still sound a bounce
  // and open it.
  const bool passesThrough =
      other.trigger || kind_ == Kind::Bullet || (kind_ == Kind::Pinball && touched.layer == layer::kBasket);
  if (!passesThrough) Bounce(touched);
}

void Bullet::Bounce(const Object& wall) {
  sound_.Play();
  BounceSpriteAnim(wall);
  // Only the basket's edges have a BasketBound above them; walls, ceiling and flippers find none.
  if (BasketBound* basket = wall.GetInParents<BasketBound>()) basket->Touched();
}

void Bullet::BounceSpriteAnim(const Object& wall) const {
  constexpr float kSeconds = 0.3f;
  Object& mark = effects::Brief("BallBounce", GetObject().WorldPosition(), kSeconds);
  mark.order = order::kVehicle;
  mark.size = Vec2(1.1f);
  // The picture splashes upwards, as off the basket or a flipper.
  if (wall.name == "Wall") mark.rotation = wall.position.x > 0 ? 90 : -90;
  if (wall.name == "Ceiling") mark.rotation = 180;
  Skin(mark.Add<Image>(kBounceMark), palette::kText);
  mark.scale = Vec2(0.5f);
  tween::Scale(mark, 1, kSeconds).With(Ease::OutCubic);
  tween::Fade(mark, 0, kSeconds).With(Ease::InCubic);
}

void Bullet::Hit(touchController& tile) {
  // A tile that has left play makes no sound and adds no vowel.
  if (!tile.InPlay()) return;
  sound_.Play();
  if (tile.props.OriginalIce) tile.trap->KillOriginalIce();
  // The place in "aeiou" is the bit, so i sets bit 2. A vowel outside those five must be kept out,
  // since bitset::set throws beyond its range.
  if (const auto vowel = kVowels.find(tile.Letter()); tile.props.IsVowel && vowel != kVowels.npos)
    vowels_.set(vowel);
  // All five must fall to the same projectile, as each one starts with an empty set.
  if (vowels_.all()) Data().profile.GotPinball = true;
  tile.KillTile(KillReason::Shot);
}

}  // namespace tavomi
