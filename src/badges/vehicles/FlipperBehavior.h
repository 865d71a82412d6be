#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class AudioSource;

/// On a flipper's collider: while the flipper is held up, it drives a ball up and towards the middle.
class FlipperCollider final : public Component {
 public:
  void OnContact(Collider& other) override { OnContactStay(other); }
  void OnContactStay(Collider& other) override;

  bool Pressed = false;
};

/// One pinball flipper, on the area that takes its touches: half of the band under the board.
class FlipperBehavior final : public Component {
 public:
  /// `side` is -1 for the left one and 1 for the right.
  static FlipperBehavior& Create(Object& parent, float side);

  explicit FlipperBehavior(float side);

  /// A flipper that is not solid lets a ball fall through.
  void SetSolid(bool solid) const;

 private:
  void SetPressed(bool pressed);

  float side_;
  Object& flipper_;
  Object& flipCol_;
  FlipperCollider& pusher_;
  AudioSource& sound_;
};

}  // namespace tavomi
