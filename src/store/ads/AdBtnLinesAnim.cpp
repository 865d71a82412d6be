#include "store/ads/AdBtnLinesAnim.h"

#include "engine/draw/Painter.h"

namespace tavomi {
namespace {

constexpr float kAnimTime = 0.25f;
/// The inner end of a line follows the outer one this much later.
constexpr float kTailDelay = 0.05f;
constexpr float kWidth = 8;

struct Ray {
  Vec2 from, to;
};
/// Each stands for four, a quarter turn apart.
constexpr std::array<Ray, 2> kRays{{{{0, 50}, {0, 100}}, {{35, 35}, {74, 74}}}};

Vec2 QuarterTurned(Vec2 point) { return {point.y, -point.x}; }

}  // namespace

void AdBtnLinesAnim::AnimateLines() {
  ResetLines();
  if (!IsLive()) return;
  constexpr float kSeconds = kAnimTime + kTailDelay;
  burst_ = tween::Field(*this, elapsed_, kSeconds, kSeconds).RealTime().Then([this] { ResetLines(); });
}

void AdBtnLinesAnim::ResetLines() {
  burst_.Cancel();
  elapsed_ = 0;
}

void AdBtnLinesAnim::Draw(const Painter& painter) const {
  const float head = Eased(Ease::OutCubic, elapsed_ / kAnimTime);
  const float tail = Eased(Ease::OutCubic, (elapsed_ - kTailDelay) / kAnimTime);
  if (head == tail) return;
  for (Ray ray : kRays) {
    for (int side = 0; side < 4; ++side) {
      painter.Segment(Lerp(ray.from, ray.to, tail), Lerp(ray.from, ray.to, head), kWidth, color);
      ray = {QuarterTurned(ray.from), QuarterTurned(ray.to)};
    }
  }
}

}  // namespace tavomi
