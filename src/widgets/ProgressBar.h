#pragma once

#include "engine/draw/Graphic.h"
#include "widgets/Palette.h"

namespace tavomi {

/// A round-ended bar that grows from the left along its track.
class ProgressBar final : public Component {
 public:
  explicit ProgressBar(Paint paint, Paint track = palette::kRaised);

  float Value() const { return value_; }
  /// From 0 to 1; the bar shows no more and no less. Ends a running animation.
  ProgressBar& SetValue(float value);
  Tween AnimateTo(float value, float seconds);
  ProgressBar& SetPaint(Paint paint);

 private:
  void Show(float value);

  Graphic& bar_;
  float value_ = 0;
  Tween animation_;
};

ProgressBar& AddProgressBar(Object& parent, Vec2 position, Vec2 size, Paint paint = palette::kAmber);

}  // namespace tavomi
