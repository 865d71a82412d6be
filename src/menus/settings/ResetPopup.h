#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Actor.h"

namespace tavomi {

class Dimmer;
class Label;

/// The question before the player's progress is wiped. Its dimmed background closes it on a tap.
class SettingsPopupBlocker : public Component {
 public:
  static constexpr float kShownY = -355;
  static constexpr float kHiddenY = -1650;

  /// Built on its own object under `canvas`, with the popup after it.
  static SettingsPopupBlocker& Create(Object& canvas);
  SettingsPopupBlocker(Dimmer& background, Object& popup, Label& desc);

  /// From the reset button's release until the popup has gone again.
  bool IsOut() const { return isOut_; }
  void Open();
  /// Says that the data are gone, then closes.
  void WipedData();
  void AndroidBack() { Close(false); }

 private:
  /// A closing that runs goes on as it began, with or without its wipe.
  void Close(bool wipe);
  Routine Deactivate();

  Dimmer& background_;
  Object& popup_;
  Label& desc_;
  float descY_;
  bool isOut_ = false;
  bool Wipe = false;
  RoutineRun closing_;
};

}  // namespace tavomi
