#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Label;

/// A number in a window, which the next one pushes out from above.
class RollingNumber final : public Component {
 public:
  explicit RollingNumber(int first);

  void RollTo(int number);

 private:
  Label* shown_;
  Label* waiting_;
};

}  // namespace tavomi
