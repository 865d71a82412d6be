#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/base/Lifetime.h"
#include "engine/time/Time.h"

namespace tavomi {

struct RunningTween : Tracked {
  bool Over() const { return !Alive() || !target.Alive(); }
  void Advance();

  Lifetime target;
  Clock clock = Clock::Game;
  double startedAt = 0;
  float delay = 0;
  float seconds = 0;
  Ease ease = Ease::Linear;
  int legs = 1;
  bool pingPong = false;
  bool begun = false;
  std::function<void()> onStart, begin, onComplete;
  std::function<void(float)> apply;
};

/// The engine's list of running tweens. The game uses it through `Tween`.
struct Tweens {
  void Advance();

  std::vector<std::unique_ptr<RunningTween>> running;
};

}  // namespace tavomi
