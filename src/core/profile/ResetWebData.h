#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// Makes its object the button that wipes the player's progress.
class ResetWebData : public Component {
 public:
  ResetWebData();

  /// For the settings screen, which says so and closes its popup.
  Signal<> WipedData;

 private:
  void OnTap();
};

}  // namespace tavomi
