#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/draw/Image.h"

namespace tavomi {

/// An on-off switch whose knob slides across when it is tapped.
class Toggle final : public Component {
 public:
  static constexpr Vec2 kSize{168, 92};

  explicit Toggle(bool on);

  /// The player flipped it, to this state.
  Signal<bool> Changed;
  /// For an action that uses nothing shorter-lived than the switch; otherwise connect to `Changed`.
  Toggle& OnChange(std::function<void(bool)> action);

  bool IsOn() const { return on_; }
  /// Tells nobody.
  void Set(bool on);

 private:
  float KnobX() const;
  void Repaint();

  Graphic& track_;
  Graphic& knob_;
  Image& mark_;
  bool on_;
};

Toggle& AddToggle(Object& parent, std::string name, Vec2 position, bool on);

}  // namespace tavomi
