/*
 * Draws the track on its own object and the bar as a child whose right anchor follows the value.
 * SetValue and AnimateTo both end a running animation and go through Show, which clamps.
 */
#include "widgets/ProgressBar.h"

#include "widgets/Panels.h"
#include "widgets/Theme.h"

namespace tavomi {

ProgressBar::ProgressBar(Paint paint, Paint track) : bar_(AddBox(GetObject(), {}, {}, paint, kFullyRound)) {
  Skin(GetObject().Add<Circle>(), track);
  bar_.GetObject().Stretch();
  Show(0);
}

ProgressBar& ProgressBar::SetValue(float value) {
  animation_.Cancel();
  Show(value);
  return *this;
}

Tween ProgressBar::AnimateTo(float value, float seconds) {
  animation_.Cancel();
  // Starts from the value shown now, so taking over from a cancelled animation makes no jump.
  return animation_ = tween::Value(GetObject(), value_, value, seconds, [this](float now) { Show(now); });
}

ProgressBar& ProgressBar::SetPaint(Paint paint) {
  Skin(bar_, paint);
  return *this;
}

void ProgressBar::Show(float value) {
  value_ = value > 0 ? std::min(value, 1.f) : 0;
  bar_.SetEnabled(value_ > 0);
  // Never shorter than a dot, which still fits the track's round end.
  const Vec2 track = GetObject().LocalRect().Size();
  // On a 400 x 40 track the least is 0.1: a value of 0.05 still shows a dot 40 wide.
  bar_.GetObject().anchorMax.x = std::max(value_, track.x > track.y ? track.y / track.x : 0);
}

ProgressBar& AddProgressBar(Object& parent, Vec2 position, Vec2 size, Paint paint) {
  return parent.AddChild("ProgressBar", position, size).Add<ProgressBar>(paint);
}

}  // namespace tavomi
