#include "board/hud/ScreenEffects.h"

#include "board/hud/DrawOrders.h"
#include "board/rules/Shake.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Shapes.h"

namespace tavomi {

ScreenEffects::ScreenEffects(Camera& camera, Object& canvas)
    : camera_(camera), flash_(canvas.AddChild("Flash").Stretch()) {
  flash_.order = order::kFlash;
  flash_.Add<RoundedRect>(kWhite.WithAlpha(0.8f));
  flash_.SetActive(false);
}

void ScreenEffects::FlashScreen() {
  if (!flash_.IsActive()) Run(Flash());
}

Routine ScreenEffects::Flash() {
  flash_.SetActive(true);
  co_await Frames(2);
  flash_.SetActive(false);
}

void ScreenEffects::ShakeCam(float duration, float force) {
  if (!shake_.IsRunning()) shake_ = Run(Shake(duration, force));
}

Routine ScreenEffects::Shake(float duration, float force) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += 0.02f;
    camera_.shakeOffset = ShakeOffset(force, elapsed / duration);
    co_await RealSeconds(kShakeStepSeconds);
  }
  camera_.shakeOffset = {};
}

}  // namespace tavomi
