#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tavomi {

/// Carries the answers of services to the main thread, which takes them at the start of each frame.
class MainQueue {
 public:
  /// Safe from any thread. The job never runs inside this call.
  void Post(std::function<void()> job);

  /// Runs, in order, the jobs posted before this call.
  void Deliver();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> jobs_;
};

}  // namespace tavomi
