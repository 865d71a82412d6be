#pragma once

#include "engine/anim/Tween.h"
#include "engine/draw/Graphic.h"

namespace tavomi {

/// Eight short lines that burst out from their object, 100 units far, on real time. At rest it draws nothing.
class AdBtnLinesAnim final : public Graphic {
 public:
  /// One burst. Nothing happens while the object is inactive.
  void AnimateLines();
  void ResetLines();

  void Draw(const Painter& painter) const override;
  void OnDisable() override { ResetLines(); }

 private:
  Tween burst_;
  float elapsed_ = 0;
};

}  // namespace tavomi
