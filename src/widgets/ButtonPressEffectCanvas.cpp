/*
 * Darkens a set of graphics for a press and later restores those that nobody else has changed.
 * `SampleColors` must run before `SetPressedColors`, which darkens just the sampled graphics.
 */
#include "widgets/ButtonPressEffectCanvas.h"

#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

Color Darkened(Color color, int amount) {
  // Stops at 0: a channel of 0.2 is 51, and taking off 60 leaves 0 instead of a negative value.
  const auto less = [=](float channel) { return std::max(RoundToInt(channel * 255) - amount, 0); };
  return Color::Bytes(less(color.r), less(color.g), less(color.b)).WithAlpha(color.a);
}

}  // namespace

void ButtonPressEffectCanvas::SampleColors() {
  // Undoes a press in progress first, or its darkened colours would be recorded as the ones to
  // return to.
  SetInitialColors();
  samples_.clear();
  for (Graphic* graphic : GetObject().FindAll<Graphic>()) samples_.push_back({graphic, graphic->color});
}

void ButtonPressEffectCanvas::SetPressedColors() {
  for (auto& [graphic, initial, pressed] : samples_) {
    if (graphic) pressed = graphic->color = Darkened(graphic->color, PressedValToRest);
  }
}

void ButtonPressEffectCanvas::SetInitialColors() {
  for (auto& [graphic, initial, pressed] : samples_) {
    // Compared without alpha: a graphic that was recoloured is left alone, and one that was faded
    // gets its colour back but keeps its present alpha.
    if (graphic && pressed && graphic->color == pressed->WithAlpha(graphic->color.a)) {
      graphic->color = initial.WithAlpha(graphic->color.a);
    }
    pressed.reset();
  }
}

ButtonPressEffectCanvasWithTrigger::ButtonPressEffectCanvasWithTrigger() {
  Touchable& touchable = TouchableOf(GetObject());
  touchable.Down.Connect(*this, [this](const Pointer&) {
    SampleColors();
    SetPressedColors();
  });
  touchable.Up.Connect(*this, [this](const Pointer&) { SetInitialColors(); });
  touchable.Exit.Connect(*this, [this](const Pointer&) { SetInitialColors(); });
}

}  // namespace tavomi
