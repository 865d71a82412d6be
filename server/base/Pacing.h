#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

namespace tavomi::server {

/// Makes a network address whose requests have caused more events than its share wait before its next ones,
/// so that telling listeners of its writes cannot keep the one thread from everyone else. Each address earns
/// `perSecond` events a second, and may spend a second's worth ahead.
class Pacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Pacing(double perSecond) : perSecond_(perSecond) {}

  /// Whether a request from `address` is to wait.
  bool Owes(const std::string& address, Clock::time_point now = Clock::now());
  void Charge(const std::string& address, std::int64_t events, Clock::time_point now = Clock::now());
  /// Keeps `resume` until `address` owes no longer; those of one address come in the order in which they
  /// were held.
  void Hold(const std::string& address, std::function<void()> resume);
  /// Resumes what may go on, and forgets the addresses that owe nothing. Call it now and then.
  void Pump(Clock::time_point now = Clock::now());

 private:
  struct Debt {
    double owed = 0;
    Clock::time_point counted;
    std::deque<std::function<void()>> held;
  };

  double Owed(Debt& debt, Clock::time_point now) const;

  double perSecond_;
  std::unordered_map<std::string, Debt> debts_;
};

}  // namespace tavomi::server
