#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Math.h"

namespace tavomi {

template <class T>
struct Keyframe {
  float time;
  T value;
  /// The curve of the way here from the keyframe before.
  Ease ease = Ease::InOutSine;
};

/// One state of an `Animator`: values and events along a timeline that lasts until the latest of them.
/// What it writes to must live as long as the animator.
///
///     animator.AddClip("Tap")
///         .Track(hand.position, {{0, rest}, {0.4f, tile, Ease::OutCubic}, {1, rest}})
///         .At(0.4f, [this] { TypeTile(1); })
///         .Loop();
class Animation {
 public:
  explicit Animation(std::string name) : name_(std::move(name)) {}

  /// Moves `field` through keyframes in order of time. It holds still before the first and after the last.
  template <class T>
  Animation& Track(T& field, std::vector<Keyframe<std::type_identity_t<T>>> keys) {
    length_ = std::max(length_, keys.at(keys.size() - 1).time);
    tracks_.push_back([&field, keys = std::move(keys)](float time) { field = Sample(keys, time); });
    return *this;
  }

  /// Calls `event` each time the clip passes `time`, with the tracks at that very moment.
  Animation& At(float time, std::function<void()> event);
  /// Makes it last at least that long.
  Animation& Lasts(float seconds);
  /// At its end a clip holds its last values, unless it loops or is followed by another.
  Animation& Loop() { return Then(name_); }
  Animation& Then(std::string next);

 private:
  friend class Animator;

  struct Event {
    float time;
    std::function<void()> call;
  };

  template <class T>
  static T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (to == keys.begin()) return to->value;
    const Keyframe<T>& from = *std::prev(to);
    if (to == keys.end()) return from.value;
    return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
  }

  void Pose(float time) const;

  std::string name_;
  std::string next_;
  float length_ = 0;
  std::vector<std::function<void(float)>> tracks_;
  std::vector<Event> events_;
};

}  // namespace tavomi
