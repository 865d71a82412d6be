/*
 * Replaces a device's two clocks by functions that add the driver's own seconds to a fixed start.
 */
#include "drive/DeviceClocks.h"

#include <cmath>

namespace tavomi::drive {

void DeviceClocks::Install(DeviceOverrides& device) const {
  const auto from = [this](std::int64_t start) {
    return [this, start] { return start + std::llround(secondsAhead_ * 1000); };
  };
  // The machine is read just once, here; afterwards 1.5 seconds ahead means start + 1500 on both
  // clocks.
  const Device machine({}, /*recordUrls=*/true);
  device.millisecondsSinceBoot = from(machine.MillisecondsSinceBoot());
  device.utcMilliseconds = from(machine.UtcMilliseconds());
}

}  // namespace tavomi::drive
