/*
 * Starts tweens and adjusts them through handles. Every starter ends in Progress, which appends a
 * RunningTween to the global list and ties it to the target's lifetime; Tweens::Advance then
 * drives it. The setters write straight into that running tween, so they belong right after the
 * start, before its first step uses the values.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Tweens.h"
#include "engine/base/Global.h"

namespace tavomi {

Tween Tween::With(Ease ease) const {
  if (running_) running_->ease = ease;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (running_) running_->delay = seconds;
  return *this;
}

Tween Tween::RealTime(bool real) const {
  if (!running_) return *this;
  running_->clock = real ? Clock::Real : Clock::Game;
  // The old start time belongs to the other clock, so it is taken afresh. Called on a tween under
  // way, this also starts its timing over.
  running_->startedAt = Time::Now(running_->clock);
  return *this;
}

Tween Tween::Loop(int legs) const {
  // Advance multiplies the duration by the legs: 3 legs of 0.5 seconds complete 1.5 seconds after
  // the delay. An endless tween of no duration completes on its first step instead.
  if (running_) running_->legs = legs;
  return *this;
}

Tween Tween::PingPong(int legs) const {
  if (running_) running_->pingPong = true;
  return Loop(legs);
}

Tween Tween::OnStart(std::function<void()> call) const {
  if (running_) running_->onStart = std::move(call);
  return *this;
}

Tween Tween::Then(std::function<void()> call) const {
  // Replaces an earlier completion; only the last one set is called.
  if (running_) running_->onComplete = std::move(call);
  return *this;
}

Tween Tween::Then(const Tracked& owner, std::function<void()> call) const {
  return Then(Guarded(owner, std::move(call)));
}

bool Tween::IsRunning() const { return running_ && !running_->Over(); }

void Tween::Cancel() const {
  if (running_) running_->Expire();
}

namespace tween {

void Cancel(const Tracked& target) {
  for (const auto& tween : Global<Tweens>().running) {
    // Expired tweens stay in the list until Tweens::Advance erases them. A callback can therefore
    // cancel while that loop runs, without shifting its indices or deleting the tween being
    // advanced.
    if (tween->target == target.Life()) tween->Expire();
  }
}

bool IsRunning(const Tracked& target) {
  return std::ranges::any_of(Global<Tweens>().running, [&](const auto& tween) {
    // A cancelled tween may still be in the list, so a matching target alone doesn't prove that it
    // runs.
    return tween->target == target.Life() && !tween->Over();
  });
}

Tween Progress(const Tracked& target, float seconds, std::function<void()> begin,
               std::function<void(float)> apply) {
  // The list owns each tween through a pointer, so its address holds when a callback starts
  // another and the vector grows.
  RunningTween& tween = *Global<Tweens>().running.emplace_back(std::make_unique<RunningTween>());
  tween.target = target.Life();
  tween.startedAt = Time::Now();
  tween.seconds = seconds;
  tween.begin = std::move(begin);
  tween.apply = std::move(apply);
  return Tween(tween);
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
  // Both ends are fixed at the call, so there is no start value to read later and `begin` stays
  // empty.
  return Progress(target, seconds, {}, [=, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

// These shorthands keep a reference to a member of the object, which is also the target. The tween
// ends with the object, so the reference isn't used after it.
Tween Move(Object& object, Vec2 to, float seconds) { return Field(object, object.position, to, seconds); }
Tween MoveX(Object& object, float to, float seconds) { return Field(object, object.position.x, to, seconds); }
Tween MoveY(Object& object, float to, float seconds) { return Field(object, object.position.y, to, seconds); }
Tween Scale(Object& object, Vec2 to, float seconds) { return Field(object, object.scale, to, seconds); }
Tween ScaleX(Object& object, float to, float seconds) { return Field(object, object.scale.x, to, seconds); }
Tween ScaleY(Object& object, float to, float seconds) { return Field(object, object.scale.y, to, seconds); }
Tween Resize(Object& object, Vec2 to, float seconds) { return Field(object, object.size, to, seconds); }
Tween Rotate(Object& object, float to, float seconds) { return Field(object, object.rotation, to, seconds); }
Tween TurnY(Object& object, float to, float seconds) { return Field(object, object.turn.y, to, seconds); }
Tween Fade(Object& object, float to, float seconds) { return Field(object, object.alpha, to, seconds); }
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

}  // namespace tween
}  // namespace tavomi
