#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// The pair of flippers that rises over the typing zone for a pinball.
class Flippers {
 public:
  explicit Flippers(Object& stage);

  void Raise();
  /// Sends them away, unless they are leaving or gone.
  void PinballKilled();

 private:
  void SetSolid(bool solid) const;

  Object& object_;
  bool killingPins_ = false;
};

}  // namespace tavomi
