#include "server/base/RateLimiter.h"

#include "server/base/Request.h"

namespace tavomi::server {

void RateLimiter::Spend(const std::string& key) {
  const auto now = Clock::now();
  Window& window = windows_[key];
  if (window.end <= now) window = {now + period_, 0};
  Require(window.used < attempts_, kTooManyAttempts);
  ++window.used;
}

void RateLimiter::Sweep() {
  std::erase_if(windows_, [now = Clock::now()](const auto& entry) { return entry.second.end <= now; });
}

}  // namespace tavomi::server
