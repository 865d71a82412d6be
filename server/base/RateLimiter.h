#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/base/Sql.h"

namespace tavomi::server {

/// Allows each key (a network or an e-mail address) so many attempts in a period. It counts in the process,
/// or, where processes share `sql`, in its table rate_windows under `name`, so that they count together.
class RateLimiter {
 public:
  RateLimiter(std::string name, int attempts, std::chrono::milliseconds period, Sql& sql)
      : name_(std::move(name)),
        attempts_(attempts),
        period_(period),
        shared_(sql.Shared() ? &sql : nullptr) {}

  /// Counts an attempt, and refuses the request when it is one too many.
  void Spend(const std::string& key);
  /// Takes back the attempt just counted.
  void Refund(const std::string& key);
  /// Counts an attempt whatever the limit, and gives how many the key has made in its period.
  int Count(const std::string& key);
  /// How many attempts the key has made in its period.
  int Used(const std::string& key);
  /// Forgets what the key has spent.
  void Forget(const std::string& key);
  /// Gives the key's attempts turns, one in each period: how long this one is to wait for its own, or
  /// nothing, and no turn taken, when that would be longer than `longest`.
  std::optional<std::chrono::milliseconds> Turn(const std::string& key, std::chrono::milliseconds longest);
  /// Forgets the keys whose period is over.
  void Sweep();

 private:
  using Clock = std::chrono::steady_clock;
  struct Window {
    Clock::time_point end;
    int used = 0;
  };

  std::string name_;
  int attempts_;
  std::chrono::milliseconds period_;
  Sql* shared_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace tavomi::server
