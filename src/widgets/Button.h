#pragma once

#include <functional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/draw/Image.h"
#include "widgets/Slab.h"

namespace tavomi {

class ButtonPressEffectCanvas;

/// A slab that sinks and darkens while it is held, and acts when the finger is lifted on it.
/// It works at time scale 0. It makes no sound: its action plays whichever one fits.
class Button final : public Component {
 public:
  explicit Button(Paint paint, Corners corners = kSlabRadius, float lipHeight = Slab::kLipHeight);

  Signal<> Clicked;
  /// For an action that uses nothing shorter-lived than the button; otherwise connect to `Clicked`.
  Button& OnClick(std::function<void()> action);

  // The caption and the icon take the ink that suits the paint. With both, the icon is on the left.

  Button& SetText(std::string text);
  Button& SetTextSize(float size);
  Button& SetIcon(Sprite icon);
  Button& SetPaint(Paint paint);
  /// A button that is not interactable lies flat and grey, and swallows its touches.
  Button& SetInteractable(bool interactable);
  /// In place of the usual grey while it is not interactable.
  Button& SetOffPaint(Paint paint, Paint ink);

  /// The parent for anything else that is shown on the button.
  Object& Face() const { return slab_.Face(); }
  Label& Caption() const { return caption_; }
  Image& Icon() const { return icon_; }

  void OnDisable() override { ShowHeld(false); }

 private:
  void ShowHeld(bool held);
  void Repaint();
  void Arrange();

  Slab& slab_;
  Image& icon_;
  Label& caption_;
  ButtonPressEffectCanvas& pressEffect_;
  Paint paint_;
  Paint offPaint_;
  Paint offInk_;
  bool interactable_ = true;
};

/// The driver finds a button by its name.
Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text,
                  Paint paint = palette::kRaised);
Button& AddIconButton(Object& parent, std::string name, Vec2 position, Vec2 size, Sprite icon,
                      Paint paint = palette::kRaised);
Button& AddRoundButton(Object& parent, std::string name, Vec2 position, float diameter, Sprite icon,
                       Paint paint = palette::kRaised);

/// Makes anything a control that darkens while held: a card, a picture, a bare arrow, a link.
void MakePressable(Object& object, std::function<void()> action);

}  // namespace tavomi
