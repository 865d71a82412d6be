#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "widgets/Palette.h"

namespace tavomi {

class Button;

/// The settings' button that connects the game services, or unlinks them. It takes one press per 0.5 s.
class TitlescreenServicesLogin : public Component {
 public:
  static constexpr Paint ColorOn{Color::Bytes(166, 190, 111)};
  static constexpr Paint kGrey{Color::Bytes(128, 128, 128)};

  explicit TitlescreenServicesLogin(Button& button);

  void OnFirstFrame() override;
  void Pressed();
  void UpdateButon(bool signedIn);

  Button& MyImg;
  bool clickable = true;
};

/// With its caption beside it; the screen hides it where the game services are not supported.
TitlescreenServicesLogin& AddServicesLoginButton(Object& parent, Vec2 position, float width);

}  // namespace tavomi
