#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// Slides a panel up into sight and down again. The panel is inactive while it is away.
class SlidingPopup {
 public:
  static constexpr float kSeconds = 0.4f;
  /// Of the dimmer behind it.
  static constexpr float kDimAlpha = 0.4f;

  SlidingPopup(Object& panel, float shownY, float hiddenY);

  /// From `Show` until `Hide`.
  bool IsUp() const { return up_; }
  bool IsMoving() const { return slide_.IsRunning(); }

  void Show();
  void Hide();

 private:
  Object& panel_;
  float shownY_, hiddenY_;
  bool up_ = false;
  Tween slide_;
};

}  // namespace tavomi
