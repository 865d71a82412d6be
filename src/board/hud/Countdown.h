#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Object.h"

namespace tavomi {

class ScoreDisplay;

/// The strip that rolls 3, 2, 1 and "go" through the top panel, with the score behind it.
class Countdown : public Actor {
 public:
  static constexpr Clip kFinalCount{"board/go"};

  Countdown(Object& window, ScoreDisplay& score);

  void Start() { Run(AnimateCountdown()); }

 private:
  Routine AnimateCountdown();

  Object& strip_;
  ScoreDisplay& score_;
};

}  // namespace tavomi
