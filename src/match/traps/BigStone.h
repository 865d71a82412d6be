#pragma once

#include "engine/anim/Tween.h"
#include "engine/time/Actor.h"

namespace tavomi {

class touchController;

/// The stone cracks as its health goes and crumbles at 0. For new players it asks to be tapped.
class BigStone : public Actor {
 public:
  explicit BigStone(touchController& tile) : tile_(tile) {}

  void Arm();
  void Disarm();
  void BigBehavior();
  void BigComped();

 private:
  void Crumble();
  void PutTapTxtOnBig();

  touchController& tile_;
  Ref<Object> tapHint_;
  Tween crumbling_;
  bool killingBig_ = false;
};

}  // namespace tavomi
