#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "match/pause/backButtonScript.h"

namespace tavomi {

class Label;

/// The question that slides out from under the pause panel when restart or quit is first tapped.
class LeaveConfirmation : public Actor {
 public:
  explicit LeaveConfirmation(Object& panel);

  /// True for the second tap in time on the same button. Any other tap shows the question, at `x`.
  bool Confirm(BackButton type, std::string question, float x);
  void Reset();

 private:
  Routine CancelConfirm();
  void Slide(float y, Ease ease);

  Object& tab_;
  Label& text_;
  std::optional<BackButton> modeToConfirm_;
  RoutineRun restartWindow_, quitWindow_;
};

}  // namespace tavomi
