/*
 * Fills in a clip's events, length and successor, and poses its tracks at a given time.
 */
#include "engine/anim/Animation.h"

namespace tavomi {

Animation& Animation::At(float time, std::function<void()> event) {
  // upper_bound places an event behind those of equal time, so they fire in the order they were
  // added.
  events_.insert(std::ranges::upper_bound(events_, time, {}, &Event::time), {time, std::move(event)});
  return Lasts(time);
}

Animation& Animation::Lasts(float seconds) {
  length_ = std::max(length_, seconds);
  return *this;
}

Animation& Animation::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

void Animation::Pose(float time) const {
  for (const auto& track : tracks_) track(time);
}

}  // namespace tavomi
