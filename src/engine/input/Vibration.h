#pragma once

#include "engine/base/Signal.h"

namespace tavomi {

/// The device's buzzer. The window plays it on the first rumble device, if there is one.
struct Vibration {
  /// With the length in seconds.
  Signal<float> Requested;
};

void Vibrate(float seconds = 0.4f);

}  // namespace tavomi
