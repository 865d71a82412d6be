/*
 * Collects jobs under a lock and runs them outside it, so a job may itself post another, which
 * waits for the next delivery.
 */
#include "engine/base/MainQueue.h"

namespace tavomi {

void MainQueue::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
}

void MainQueue::Deliver() {
  std::vector<std::function<void()>> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(jobs_);
  }
  for (const auto& job : due) job();
}

}  // namespace tavomi
