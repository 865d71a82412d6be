/*
 * Advances the current clip each frame: it fires the events that have come due, poses the tracks
 * and goes on to the successor, if one is named. Start resets the time, the next event and the
 * playback lifetime together.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"

namespace tavomi {

// A std::list never moves its elements, so current_ and the references returned here survive later
// additions.
Animation& Animator::AddClip(std::string name) { return clips_.emplace_back(std::move(name)); }

void Animator::Play(std::string_view name) {
  const auto clip = std::ranges::find(clips_, name, &Animation::name_);
  if (clip == clips_.end()) return log::Error("No clip is named \"{}\"", name);
  Start(*clip);
}

void Animator::PlayDefault() {
  if (!clips_.empty()) Start(clips_.front());
}

void Animator::OnEnable() {
  if (!current_) PlayDefault();
}

// On an active object the clips are added only after `OnEnable`.
void Animator::OnFirstFrame() { OnEnable(); }

void Animator::OnDisable() {
  current_ = nullptr;
  playback_.Renew();
}

void Animator::OnFrame() {
  float seconds = Time::Delta(clock_) * speed;
  while (current_ && seconds > 0) {
    const Animation& clip = *current_;
    const float reached = time_ + seconds;
    if (!SendEventsUpTo(reached)) return;
    time_ = std::min(reached, clip.length_);
    clip.Pose(time_);
    if (reached < clip.length_ || clip.next_.empty()) return;

    Play(clip.next_);
    // Passes on the time left over: a clip of 1 second that reached 1.02 gives its successor 0.02.
    // An unknown successor leaves time_ at the end, and a clip without length has nothing to
    // measure; both yield 0, which ends the loop.
    seconds = clip.length_ > 0 && time_ == 0 ? reached - clip.length_ : 0;
  }
}

void Animator::Start(const Animation& clip) {
  current_ = &clip;
  time_ = 0;
  nextEvent_ = 0;
  playback_.Renew();
  clip.Pose(0);
}

bool Animator::SendEventsUpTo(float time) {
  const Animation& clip = *current_;
  // Taken before the calls, because an event may play or stop a clip. That renews playback_, so
  // the change is noticed even when the same clip starts again.
  const Lifetime playback = playback_.Life();
  while (nextEvent_ < clip.events_.size() && clip.events_[nextEvent_].time <= time) {
    const Animation::Event& event = clip.events_[nextEvent_++];
    time_ = event.time;
    clip.Pose(time_);
    event.call();
    if (!playback.Alive() || speed == 0) return false;
  }
  return true;
}

}  // namespace tavomi
