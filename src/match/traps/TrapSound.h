#pragma once

#include "engine/audio/Clip.h"

namespace tavomi {

class AudioSource;
class touchController;

/// A trap's own voice, so that traps do not cut each other short. It follows the sound switch, and is
/// silent once the match has ended.
class TrapSound {
 public:
  explicit TrapSound(touchController& tile);

  void Play(Clip clip) const;
  bool IsPlaying() const;

 private:
  const touchController& tile_;
  AudioSource& source_;
};

}  // namespace tavomi
