/*
 * Animates a tile's sprite with tweens and coroutines. The scale effects share `scaling_`: the
 * light pulses give way to one that is running, while EyeAnim and Shrink cancel it and take over.
 * Reset stops the tweens and restores place, turn, scale and alpha.
 */
#include "board/TileMotion.h"

#include "board/rules/Geometry.h"
#include "board/rules/Shake.h"
#include "board/touchController.h"
#include "engine/physics/Physics.h"

namespace tavomi {

void TileMotion::TapPulse() {
  if (!scaling_.IsRunning()) scaling_ = tween::Scale(sprite_, 1.02f, 0.1f).With(Ease::OutBack).PingPong(2);
}

void TileMotion::LengthBonusCandy(float seconds) {
  if (scaling_.IsRunning() || tile_.trap->BombTicking()) return;
  scaling_ = tween::Scale(sprite_, 1.06f, seconds).With(Ease::OutQuad).PingPong(2);
}

void TileMotion::EyeAnim(bool isTrap) {
  if (tile_.Destroying) return;
  scaling_.Cancel();
  // Set by hand, so the next tween starts from full size wherever the cancelled one had got to.
  sprite_.scale = Vec2(1);
  if (isTrap) {
    scaling_ = tween::Scale(sprite_, 1.2f, 0.15f).With(Ease::InOutQuad).PingPong(2);
  } else {
    Run(TurnGhostly());
  }
}

Routine TileMotion::TurnGhostly() {
  Shrink(0.3f);
  // Slightly longer than the shrinking, so the face changes while the sprite has no size.
  co_await Seconds(0.31f);
  if (tile_.Destroying) co_return;
  tile_.look.ReStart();
  scaling_.Cancel();
  scaling_ = tween::Scale(sprite_, 1, 0.3f).With(Ease::OutBack);
}

void TileMotion::ShakeTile(float seconds) {
  if (!shake_.IsRunning()) shake_ = Run(Rattle(sprite_, seconds));
}

Routine TileMotion::Slide(Vec2 from) {
  constexpr float kLongestFall = 9;
  constexpr float kSecondsPerUnit = 0.15f;

  co_await NextFrame();
  // The free height below sets the duration: 4 units give 0.6 s, and no hit within 9 units gives
  // 1.35 s.
  const auto below = physics::Raycast(tile_.Position(), physics::kDown, kLongestFall, BoomMask);
  sprite_.SetWorldPosition(from);
  tween::Move(sprite_, {0, 0}, (below ? below->distance : kLongestFall) * kSecondsPerUnit).Delay(0.3f);
}

void TileMotion::Shrink(float seconds) {
  scaling_.Cancel();
  scaling_ = tween::Scale(sprite_, 0, seconds).With(Ease::InBack);
}

void TileMotion::FadeOut() { tween::Fade(sprite_, 0, 0.15f); }

void TileMotion::Reset() {
  tween::Cancel(sprite_);
  sprite_.position = sprite_.turn = Vec2(0);
  sprite_.scale = Vec2(1);
  sprite_.alpha = 1;
}

Routine Rattle(Ref<Object> object, float duration) {
  constexpr float kMagnitude = 0.05f;
  constexpr float kProgressPerStep = 0.015f;

  for (float elapsed = 0; elapsed < duration && object;) {
    // Progress is raised before it is used, so the last step can pass 1: a duration of 0.1 takes
    // seven steps and ends at 0.105 / 0.1 = 1.05.
    elapsed += kProgressPerStep;
    // Read afresh in each step, so an object that is moved meanwhile goes on shaking about its new
    // place.
    const Vec2 rest = object->position;
    const Vec2 shaken = object->position += ShakeOffset(kMagnitude, elapsed / duration);
    co_await RealSeconds(kShakeStepSeconds);
    // Unless somebody has given it a new place meanwhile.
    if (object && object->position == shaken) object->position = rest;
  }
}

}  // namespace tavomi
