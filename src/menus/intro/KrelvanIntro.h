#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Image;

/// The first scene.
void BuildIntroScene();

/// The maker's logo: a bomb ticks and bursts into the mark. Then the game signs in and goes on to the
/// main menu, or on the first launch to the tutorial.
class KrelvanIntro : public Component {
 public:
  KrelvanIntro();

  void OnFirstFrame() override { Run(Play()); }

 private:
  Routine Play();
  Routine Tick(float period);
  Routine Explode();
  Routine Shake(float duration);
  static void AttemptSignin();

  Object& logo_;
  Image& bomb_;
  Object& letter_;
};

}  // namespace tavomi
