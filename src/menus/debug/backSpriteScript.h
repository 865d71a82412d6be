#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// A tab that pulls a strip out from the right edge, and pushes it back. No scene has one.
class backSpriteScript : public Component {
 public:
  /// Its object is the tab. `backMask` catches the touches behind the open strip.
  backSpriteScript(Object& backBg, Object& backMask);

 private:
  void PressedUp();

  Object& backBg_;
  Object& backMask_;
  bool backOpen_ = false;
};

}  // namespace tavomi
