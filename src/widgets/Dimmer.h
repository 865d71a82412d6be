#pragma once

#include <functional>
#include <string>

#include "engine/draw/Graphic.h"

namespace tavomi {

/// A dark sheet behind a popup, which keeps touches from what lies under it. It starts hidden, and
/// fades on real time.
class Dimmer final : public Component {
 public:
  static constexpr float kAlpha = 0.7f;
  static constexpr float kSeconds = 0.3f;

  Dimmer();

  void Show(float alpha = kAlpha, float seconds = kSeconds);
  /// Touches get through again once it has faded.
  void Hide(float seconds = kSeconds);
  Dimmer& OnClick(std::function<void()> action);

 private:
  Tween FadeTo(float alpha, float seconds);

  Graphic& sheet_;
  Tween fade_;
};

/// Covers the parent, which is best the canvas. Add the popup after it.
Dimmer& AddDimmer(Object& parent, std::string name = "Dimmer");

}  // namespace tavomi
