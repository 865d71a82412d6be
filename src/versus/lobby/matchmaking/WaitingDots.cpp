/*
 * Lets a row of dots hop on a repeating timer that runs only while the object is enabled.
 */
#include "versus/lobby/matchmaking/WaitingDots.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFirstHop = 1.2f, kHopPeriod = 2;
constexpr float kHopHeight = 15, kHopSeconds = 0.2f, kStagger = 0.1f;

class WaitingDots final : public Component {
 public:
  void OnEnable() override {
    Every("AnimDots", kFirstHop, kHopPeriod, [this] { AnimDots(); });
  }
  // Without this, enabling the object again would meet the old timer; now the first hop waits its
  // 1.2 seconds anew.
  void OnDisable() override { CancelCalls(); }

 private:
  void AnimDots() const {
    float delay = 0;
    for (Object* dot : GetObject().Children()) {
      // The delays are 0, 0.1 and 0.2 seconds while a rise takes 0.2, so each dot sets off before
      // the one ahead has reached the top.
      tween::MoveY(*dot, kHopHeight, kHopSeconds).With(Ease::OutCubic).Delay(delay).PingPong(2);
      delay += kStagger;
    }
  }
};

}  // namespace

Object& AddWaitingDots(Object& parent, Vec2 position) {
  Object& dots = parent.AddChild("Dots", position);
  dots.SetActive(false);
  for (const float x : {-48.f, 0.f, 48.f}) AddBox(dots, {x, 0}, Vec2(24), palette::kBlueText, kFullyRound);
  dots.Add<WaitingDots>();
  return dots;
}

}  // namespace tavomi
