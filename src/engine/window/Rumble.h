#pragma once

#include <functional>

namespace tavomi {

/// The first device that can rumble, looked for when it is first needed.
class Rumble {
 public:
  /// Does nothing without such a device.
  void Play(float seconds);

 private:
  std::function<void(float)> play_;
};

}  // namespace tavomi
