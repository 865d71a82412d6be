#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

/// The main menu's one input lock. Whatever starts an animation takes it, and gives it back at the end.
/// A press meanwhile is dropped.
class MenuLock : public Actor {
 public:
  bool CanChange() const { return canChange_; }
  /// False when somebody has it.
  bool Take() { return std::exchange(canChange_, false); }
  void InteractOn() { canChange_ = true; }
  void InteractOn(float delay) {
    After("InteractOn", delay, [this] { InteractOn(); });
  }

 private:
  bool canChange_ = false;
};

}  // namespace tavomi
