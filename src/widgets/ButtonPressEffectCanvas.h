#pragma once

#include <vector>

#include "engine/draw/Graphic.h"

namespace tavomi {

/// Darkens every graphic on and under its object while a control is held.
/// What is recoloured or faded during a press keeps its new look afterwards.
class ButtonPressEffectCanvas : public Component {
 public:
  /// Taken off red, green and blue, out of 255.
  int PressedValToRest = 60;

  /// Records the graphics, inactive ones too, and the colours to return to.
  void SampleColors();
  void SetPressedColors();
  void SetInitialColors();

  void OnFirstFrame() override { SampleColors(); }
  void OnDisable() override { SetInitialColors(); }

 private:
  struct Sample {
    Ref<Graphic> graphic;
    Color initial;
    std::optional<Color> pressed;
  };

  std::vector<Sample> samples_;
};

/// The same, driven by the touches on its own object. It samples the colours anew at each press.
class ButtonPressEffectCanvasWithTrigger final : public ButtonPressEffectCanvas {
 public:
  ButtonPressEffectCanvasWithTrigger();
};

}  // namespace tavomi
