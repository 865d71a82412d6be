#pragma once

#include "platform/base/Device.h"

namespace tavomi::drive {

/// The device's boot clock and calendar under the driver: they start at the machine's and then move
/// only with the frames, or when they are told to.
class DeviceClocks {
 public:
  explicit DeviceClocks(double secondsAhead) : secondsAhead_(secondsAhead) {}

  void Advance(double seconds) { secondsAhead_ += seconds; }
  /// Of the machine's clocks at the start.
  double SecondsAhead() const { return secondsAhead_; }

  /// Makes a device read these clocks, which must outlive it.
  void Install(DeviceOverrides& device) const;

 private:
  double secondsAhead_;
};

}  // namespace tavomi::drive
