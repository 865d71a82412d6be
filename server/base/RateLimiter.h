#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace tavomi::server {

/// Allows each key (a network or an e-mail address) so many attempts in a period.
class RateLimiter {
 public:
  RateLimiter(int attempts, std::chrono::seconds period) : attempts_(attempts), period_(period) {}

  /// Counts an attempt, and refuses the request when it is one too many.
  void Spend(const std::string& key);
  /// Takes back the attempt just counted.
  void Refund(const std::string& key) { --windows_[key].used; }
  /// Forgets the keys whose period is over.
  void Sweep();

 private:
  using Clock = std::chrono::steady_clock;
  struct Window {
    Clock::time_point end;
    int used = 0;
  };

  int attempts_;
  std::chrono::seconds period_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace tavomi::server
