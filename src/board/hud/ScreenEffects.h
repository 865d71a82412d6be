#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Camera;

/// The white flash and the camera shake. Each ignores a request while it is running.
class ScreenEffects : public Actor {
 public:
  ScreenEffects(Camera& camera, Object& canvas);

  void FlashScreen();
  /// On real time, of which it takes about one and a half times `duration`. `force` is in world units.
  void ShakeCam(float duration, float force);

 private:
  Routine Flash();
  Routine Shake(float duration, float force);

  Camera& camera_;
  Object& flash_;
  RoutineRun shake_;
};

}  // namespace tavomi
