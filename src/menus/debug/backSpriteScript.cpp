#include "menus/debug/backSpriteScript.h"

#include "widgets/Widgets.h"

namespace tavomi {

backSpriteScript::backSpriteScript(Object& backBg, Object& backMask) : backBg_(backBg), backMask_(backMask) {
  backMask_.touchable = false;
  MakePressable(GetObject(), [this] { PressedUp(); });
}

void backSpriteScript::PressedUp() {
  constexpr float kSeconds = 0.2f;
  const bool opening = !backOpen_;
  backOpen_ = backMask_.touchable = false;
  tween::MoveX(GetObject(), opening ? -256 : 0, kSeconds).With(Ease::OutCubic);
  tween::Rotate(GetObject(), opening ? 180 : 0, kSeconds).With(Ease::OutCubic);
  tween::MoveX(backBg_, opening ? -2 : 279, kSeconds).With(Ease::OutCubic).Then(*this, [this, opening] {
    backOpen_ = backMask_.touchable = opening;
  });
}

}  // namespace tavomi
