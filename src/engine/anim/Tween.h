#pragma once

#include <functional>

#include "engine/anim/Ease.h"
#include "engine/scene/Object.h"

namespace tavomi {

struct RunningTween;

/// A handle to one tween; an empty, ended or cancelled one is harmless. Set a tween up as it starts:
///
///     slide_ = tween::MoveY(panel, 0, 0.3f).With(Ease::OutCubic).RealTime().Then([this] { Unlock(); });
///
/// A tween runs on game time, also on an inactive object, and ends silently with its target.
/// Of several on one property, the one started last has the last word, and each completes.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<RunningTween> running) : running_(running) {}

  Tween With(Ease ease) const;
  /// The start value is read when the delay is over.
  Tween Delay(float seconds) const;
  Tween RealTime(bool real = true) const;
  /// Plays `legs` times from the start.
  Tween Loop(int legs = kForever) const;
  /// Plays there, back, there…: 2 legs end where they began. The way back retraces the curve.
  Tween PingPong(int legs = kForever) const;
  /// Called when the delay is over, before the start value is read.
  Tween OnStart(std::function<void()> call) const;
  /// Called after the last step. Name an `owner` when the call uses what may go before the target.
  Tween Then(std::function<void()> call) const;
  Tween Then(const Tracked& owner, std::function<void()> call) const;

  /// Also during the delay; no longer in the completion.
  bool IsRunning() const;
  /// Leaves the value where it is, and drops the completion.
  void Cancel() const;

 private:
  Ref<RunningTween> running_;
};

namespace tween {

/// Cancels every tween whose target is `target`.
void Cancel(const Tracked& target);
bool IsRunning(const Tracked& target);

/// Gives `apply` the eased progress, after one call of `begin`. All other tweens are made of this.
Tween Progress(const Tracked& target, float seconds, std::function<void()> begin,
               std::function<void(float)> apply);

/// Hands `set` the values from `from` to `to`.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

/// Moves what `get` reads and `set` writes to `to`.
template <class T, class Get, class Set>
Tween Property(const Tracked& target, Get get, Set set, T to, float seconds) {
  const auto from = std::make_shared<T>();
  return Progress(
      target, seconds, [=] { *from = get(); }, [=](float t) { set(Lerp(*from, to, t)); });
}

/// Moves a variable that lives at least as long as the target.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return Property(
      target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

/// `position`, measured from the anchor.
Tween Move(Object& object, Vec2 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween ScaleX(Object& object, float to, float seconds);
Tween ScaleY(Object& object, float to, float seconds);
Tween Resize(Object& object, Vec2 to, float seconds);
/// Straight from the present number of degrees to `to`, so 0 to 720 turns twice.
Tween Rotate(Object& object, float to, float seconds);
Tween TurnY(Object& object, float to, float seconds);
/// The object's `alpha`, which covers its descendants.
Tween Fade(Object& object, float to, float seconds);

}  // namespace tween
}  // namespace tavomi
