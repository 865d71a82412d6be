#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace tavomi {

class ProgressBar;

/// The bar under the score that shows how far the next tier is. A negative rating fills it in red.
class SkillBarScript final : public Component {
 public:
  static SkillBarScript& Create(Object& topPanel);
  explicit SkillBarScript(ProgressBar& bar) : bar_(bar) {}

  void SetBar(float skill, float threshold);
  void ResetSkillBar() { SlideTo(0); }
  /// Empties it, and then it is gone.
  void HideSkillBar();

 private:
  Tween SlideTo(float value);

  ProgressBar& bar_;
};

}  // namespace tavomi
