#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// The hand that shows, over and over, how a swipe sends a word.
class InteractiveSwipeTutoScript final : public Component {
 public:
  static InteractiveSwipeTutoScript& Create(Object& stage);
  InteractiveSwipeTutoScript();

  void AnimIn();
  void AnimOut(bool destroy);

 private:
  Routine HandAnim();
  void Sweep(float side);
  Tween FadeTo(float alpha);

  Object& hand_;
  Tween fade_;
};

}  // namespace tavomi
