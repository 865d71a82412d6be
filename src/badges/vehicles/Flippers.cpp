/*
 * Slides the pair of flippers up from below the screen and down again. Raise shows them and makes
 * them solid, while PinballKilled lets balls through first and hides them when the slide has
 * ended. Until then killingPins_ marks them as leaving, so that a repeated call does not start the
 * slide anew.
 */
#include "badges/vehicles/Flippers.h"

#include "badges/vehicles/Arena.h"
#include "badges/vehicles/FlipperBehavior.h"
#include "engine/anim/Tween.h"

namespace tavomi {
namespace {

constexpr float kShownY = -690;
constexpr float kHiddenY = -1100;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

Flippers::Flippers(Object& stage) : object_(stage.AddChild("Flippers", {0, kHiddenY})) {
  object_.order = order::kVehicle;
  object_.SetActive(false);
  for (const float side : {-1.f, 1.f}) FlipperBehavior::Create(object_, side);
}

void Flippers::Raise() {
  object_.SetActive(true);
  tween::MoveY(object_, kShownY, kSlideSeconds).With(Ease::OutBack);
  SetSolid(true);
}

void Flippers::PinballKilled() {
  if (killingPins_ || !object_.IsActive()) return;
  killingPins_ = true;
  // Done before the slide, so that a ball is not held up by flippers on their way out.
  SetSolid(false);
  tween::MoveY(object_, kHiddenY, kSlideSeconds).With(Ease::InBack).Then([this] {
    object_.SetActive(false);
    killingPins_ = false;
  });
}

void Flippers::SetSolid(bool solid) const {
  for (const FlipperBehavior* flipper : object_.FindAll<FlipperBehavior>()) flipper->SetSolid(solid);
}

}  // namespace tavomi
