#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

/// The time that the one pending online operation is given before it counts as failed.
class OperationTimeout : private Actor {
 public:
  static constexpr float kSeconds = 8;

  /// Ignored while another time-out runs. The handler may start the next one.
  void StartOperationTimeout(Callback<void()> callback);
  /// Gives the running operation its full time again.
  void RestartOperationTimeout();
  void StopOperationTimeout();

 private:
  Callback<void()> timeoutCallback_;
};

}  // namespace tavomi
