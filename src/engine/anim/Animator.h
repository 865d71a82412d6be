#pragma once

#include <list>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace tavomi {

/// Plays one of its clips at a time. The first is the default: it starts afresh whenever the object is
/// activated. To react to a trigger or a flag, name a clip after it and `Play` that.
class Animator final : public Component {
 public:
  explicit Animator(Clock clock = Clock::Game) : clock_(clock) {}

  /// 0 pauses it.
  float speed = 1;

  Animation& AddClip(std::string name);

  /// From its start, also when it is playing already. An unknown name is logged and changes nothing.
  void Play(std::string_view name);
  void PlayDefault();
  /// Also while that clip holds its last values.
  bool IsIn(std::string_view name) const { return current_ && current_->name_ == name; }

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Start(const Animation& clip);
  /// Says whether the clip is still playing after the events up to `time`.
  bool SendEventsUpTo(float time);

  Clock clock_;
  std::list<Animation> clips_;
  const Animation* current_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  /// Renewed whenever a clip starts or is stopped.
  Tracked playback_;
};

}  // namespace tavomi
