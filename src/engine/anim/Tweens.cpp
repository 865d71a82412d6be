#include "engine/anim/Tweens.h"

#include <cmath>

#include "engine/anim/Tween.h"

namespace tavomi {

// Any of the callbacks may cancel this tween or destroy its target.
void RunningTween::Advance() {
  const double start = startedAt + delay;
  if (Over() || !Time::Reached(start, clock)) return;
  if (!std::exchange(begun, true)) {
    if (onStart) onStart();
    if (Over()) return;
    if (begin) begin();
  }

  const bool endless = legs == Tween::kForever && seconds > 0;
  if (!endless && Time::Reached(start + static_cast<double>(seconds) * legs, clock)) {
    apply(pingPong && legs % 2 == 0 ? 0 : 1);
    if (Over()) return;
    Expire();
    if (onComplete) onComplete();
    return;
  }

  double leg = 0;
  const auto t = static_cast<float>(std::modf((Time::Now(clock) - start) / seconds, &leg));
  const bool returning = pingPong && std::fmod(leg, 2) == 1;
  apply(Eased(ease, returning ? 1 - t : t));
}

void Tweens::Advance() {
  // Tweens that the callbacks start wait for the next frame, so that a chain of instant ones ends.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Advance();
  std::erase_if(running, [](const auto& tween) { return tween->Over(); });
}

}  // namespace tavomi
