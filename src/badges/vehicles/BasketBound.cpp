/*
 * Builds a basket from three capsule edges under one picture and switches it between closed and
 * open. A bounce reported through Touched starts a timer that opens it, and a second timer closes
 * it again. SetClosed keeps the colliders and the fade in step.
 */
#include "badges/vehicles/BasketBound.h"

#include "badges/vehicles/Arena.h"
#include "board/rules/Geometry.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

constexpr Sprite kBasket{"badges/vehicle/basket"};
constexpr char kOpening[] = "Deactivate";
constexpr float kOpenDelay = 0.1f;
constexpr float kOpenSeconds = 2;
constexpr float kOpenAlpha = 0.3f;

constexpr float kBounce = 0.77f;
constexpr float kRim = 0.05f;
/// The floor reaches this far from the middle, and from there a wall slopes up to either side.
constexpr float kFloorReach = 2;
constexpr float kSlopeDegrees = 12;

void AddBound(Object& basket, std::string name, Vec2 from, Vec2 to) {
  Object& bound = basket.AddChild(std::move(name), (from + to) / 2.f);
  bound.layer = layer::kBasket;
  bound.rotation = Degrees(std::atan2(to.y - from.y, to.x - from.x));
  bound.Add<Collider>(Shape::Capsule(Length(to - from), kRim)).bounce = kBounce;
}

}  // namespace

BasketBound& BasketBound::Create() {
  const BuildScope scope;
  Object& basket = Object::Create("Basket");
  // Lowered by the radius of the edges, so that the top of the level one lies flush with the
  // floor.
  basket.position.y = geometry::kFloorTop - kRim;
  basket.order = order::kVehicle;
  return basket.Add<BasketBound>();
}

BasketBound::BasketBound() {
  Object& basket = GetObject();
  basket.AddChild("Picture", {}, {2 * kArenaHalfWidth, 0.5f}).Add<Image>(kBasket);
  const Vec2 corner{kFloorReach, 0};
  // One unit up the slope from the corner: about (2.98, 0.21) for 12 degrees.
  const Vec2 brim = corner + Direction(kSlopeDegrees);
  AddBound(basket, "BasketBound1", {-brim.x, brim.y}, -corner);
  AddBound(basket, "BasketBound2", corner, brim);
  AddBound(basket, "BasketBound3", -corner, corner);

  basket.alpha = 0;
  SetClosed(true);
}

void BasketBound::Touched() {
  // Further touches during the short delay do not put the opening off.
  if (IsPending(kOpening)) return;
  // The edges stay solid for 0.1 seconds so that the ball is thrown back before they give way. A
  // touch at 0 opens the basket at 0.1 and closes it at 2.1.
  After(kOpening, kOpenDelay, [this] {
    SetClosed(false);
    After("Reactivate", kOpenSeconds, [this] { SetClosed(true); });
  });
}

void BasketBound::SetClosed(bool closed) const {
  for (Collider* bound : GetObject().FindAll<Collider>()) bound->SetEnabled(closed);
  tween::Fade(GetObject(), closed ? 1 : kOpenAlpha, 0.15f);
}

}  // namespace tavomi
