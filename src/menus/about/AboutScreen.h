#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class Label;

/// The way back from the credits to the main menu, by its button or the back key. The credits screen is
/// the one menu page without the title: it removes it, and the main menu makes it again.
class AboutBack : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kToMainSeconds = 0.42f;

  AboutBack(Object& panel, Label& aboutTxt);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnClick();
  void BackAndroid();

 private:
  Routine ToMain();

  Object& Panel;
  Label& AboutTxt;
  bool leaving_ = false;
};

/// Scrolls the credits by dragging, with a fling when the finger lets go while moving.
class AboutDrag : public Component {
 public:
  static constexpr float kLockSeconds = 0.5f;

  explicit AboutDrag(Object& dragPanel);

 private:
  void StopFling();
  void Begin(float pointerY);
  void Drag(float pointerY);
  void End(float pointerY);

  Object& DragPanel;
  float PrevY = 0;
  float Ypos = 0;
  /// The largest height, at which the end of the text is in sight.
  float BottomLim = 0;
  bool CanDrag = true;
  bool dragging_ = false;
  Tween DragDamp;
};

void BuildAboutScene();

}  // namespace tavomi
