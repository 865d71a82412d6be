#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tavomi {

class Dimmer;

/// What all panels of the versus lobby share: the canvas, one input lock and one dimming layer.
class LobbyScreen : public Component {
 public:
  static constexpr float kAnimTime = 0.3f;
  static constexpr float kDimAlpha = 0.4f;
  static constexpr float kPanelWidth = 950;

  LobbyScreen();

  /// Takes the lock, and says whether it was free or is overridden.
  bool TakeLock(bool overrideInteract = false);
  /// Releases the lock after that long.
  void CanInteractAgain(float seconds);

  /// The lobby is dimmed for as long as any panel asks for it.
  void Dim(const Object& panel, bool dim);
  bool IsDimmedFor(const Object& panel) const;

  /// False while a panel moves or a request runs. Whoever clears it sets it again at the end.
  bool CanInteract = true;

  Object& canvas;
  /// For what lies under the dimming layer.
  Object& page;
  Dimmer& InputBlocker;

 private:
  std::vector<const Object*> dimming_;
};

}  // namespace tavomi
