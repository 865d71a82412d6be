#include "core/network/OperationTimeout.h"

#include "engine/base/Log.h"

namespace tavomi {

void OperationTimeout::StartOperationTimeout(Callback<void()> callback) {
  if (timeoutCallback_) return log::Debug("already running a callback timeout! ignoring new one.");
  timeoutCallback_ = std::move(callback);
  RestartOperationTimeout();
}

void OperationTimeout::RestartOperationTimeout() {
  CancelCalls();
  After(kSeconds, [this] { timeoutCallback_.CallOnce(); });
}

void OperationTimeout::StopOperationTimeout() {
  CancelCalls();
  timeoutCallback_.Clear();
}

}  // namespace tavomi
