#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// An arrow that says that letters fall faster. It starts hidden, and no rule calls for it at present.
class FasterSignHandler final : public Component {
 public:
  FasterSignHandler();

  /// It comes at once, and leaves on its next beat.
  void FasterSignal(bool on);

 private:
  void LoopAnim();

  Object& bigArrow_;
  bool leaving_ = false;
};

}  // namespace tavomi
