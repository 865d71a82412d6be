/*
 * Moves the content by its `position.y`, which is the scroll offset itself, so no second copy can
 * drift from it. Drag signals move it directly and add up the frame's way; `OnFrame` turns that
 * into a speed while the finger drags, and otherwise lets `Coast` run the content out and pull it
 * back within its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/draw/Clipper.h"
#include "engine/draw/Shapes.h"
#include "engine/time/Time.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

constexpr float kUnitsPerNotch = 120;
/// The share of the finger's way that the content follows beyond an end.
constexpr float kGiveBeyondEnd = 0.35f;
// Rates of exponential decay, per second.
constexpr float kVelocityFollowRate = 25;
constexpr float kFlingDecayRate = 2.5f;
constexpr float kBrakeBeyondEndRate = 30;
constexpr float kSpringRate = 14;
// Below these, in units a second and in units, the content is at rest.
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.5f;

// The share left after that time. Two half steps multiply to one whole step, so the motion hardly
// depends on the frame rate.
float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView() {
  GetObject().Add<Clipper>();
  GetObject().Add<RoundedRect>(kClear).blocksTouches = true;

  Touchable& touch = TouchableOf(GetObject());
  touch.dragEndsPress = true;
  touch.Caught.Connect(*this, [this] { velocity_ = 0; });
  touch.DragBegin.Connect(*this, [this](const Pointer&) { dragging_ = true; });
  touch.DragMove.Connect(*this, [this](const Pointer& pointer) { Drag(pointer); });
  touch.DragEnd.Connect(*this, [this](const Pointer&) { dragging_ = false; });
  touch.Wheel.Connect(*this, [this](float notches) { ScrollTo(Offset() - notches * kUnitsPerNotch); });
}

void ScrollView::SetContent(Object& content) {
  content_ = content;
  content.anchorMin.y = content.anchorMax.y = content.pivot.y = 1;
  ScrollTo(0);
}

float ScrollView::Offset() const { return content_ ? content_->position.y : 0; }

float ScrollView::MaxOffset() const {
  return content_ ? std::max(0.f, content_->size.y - GetObject().LocalRect().Size().y) : 0;
}

void ScrollView::ScrollTo(float offset) {
  velocity_ = 0;
  if (content_) content_->position.y = std::clamp(offset, 0.f, MaxOffset());
}

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.f, MaxOffset()); }

void ScrollView::Drag(const Pointer& pointer) {
  if (!content_) return;
  const float inside = Offset() - Overshoot();
  // Undoes the damping of the present overshoot before adding the new way, then damps the sum. At
  // an end of 500, a pull of 100 shows 535 and another 100 shows 570; pulling back 200 returns to
  // 500.
  const float pulled = inside + Overshoot() / kGiveBeyondEnd + pointer.canvasDelta.y;
  content_->position.y = Lerp(std::clamp(pulled, 0.f, MaxOffset()), pulled, kGiveBeyondEnd);
  draggedThisFrame_ += pointer.canvasDelta.y;
}

void ScrollView::OnFrame() {
  const float seconds = Time::Delta(Clock::Real);
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (!content_ || seconds <= 0) return;

  if (dragging_) {
    // A finger that stops before lifting adds no way, so the speed fades and no fling follows.
    velocity_ = Lerp(dragged / seconds, velocity_, Remaining(kVelocityFollowRate, seconds));
  } else {
    Coast(*content_, seconds);
  }
}

void ScrollView::Coast(Object& content, float seconds) {
  content.position.y += velocity_ * seconds;
  const float overshoot = Overshoot();

  velocity_ *= Remaining(overshoot == 0 ? kFlingDecayRate : kBrakeBeyondEndRate, seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;

  // An overshoot of 20 shrinks to about 15.8 in a sixtieth of a second.
  const float left = std::abs(overshoot) < kRestDistance ? 0 : overshoot * Remaining(kSpringRate, seconds);
  content.position.y = std::clamp(Offset(), 0.f, MaxOffset()) + left;
}

}  // namespace tavomi
