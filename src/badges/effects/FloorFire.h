#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Animator;
class AudioSource;

/// The look and the sound of a burn: a wall of fire that rises from behind the bottom panel and sinks again.
class FloorFire final : public Component {
 public:
  /// Inactive until `FireUp`.
  static FloorFire& Create();

  FloorFire();

  void FireUp();
  /// The loose flames that fly up from it.
  void SetFlames(bool burning) const;

 private:
  Animator& animator_;
  AudioSource& sound_;
};

}  // namespace tavomi
