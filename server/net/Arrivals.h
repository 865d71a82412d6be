#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

namespace tavomi::server {

/// How fast each network address may open connections: a bucket of `burst` that fills again at `perSecond`.
/// A connection that finds it empty is closed before it costs anything more, its TLS handshake above all.
class Arrivals {
 public:
  using Clock = std::chrono::steady_clock;

  Arrivals(int burst, int perSecond) : burst_(burst), perSecond_(perSecond) {}

  /// Whether `address` may open one more now, which it then has.
  bool Take(const std::string& address, Clock::time_point now = Clock::now()) {
    auto [bucket, added] = buckets_.try_emplace(address, Bucket{double(burst_), now});
    Fill(bucket->second, now);
    if (bucket->second.tokens < 1) return false;
    bucket->second.tokens -= 1;
    return true;
  }

  /// Forgets the addresses whose buckets are full again.
  void Sweep(Clock::time_point now = Clock::now()) {
    std::erase_if(buckets_, [&](const auto& entry) {
      Bucket bucket = entry.second;
      Fill(bucket, now);
      return bucket.tokens >= burst_;
    });
  }

 private:
  struct Bucket {
    double tokens;
    Clock::time_point filled;
  };

  void Fill(Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.filled).count();
    bucket.tokens = std::min(double(burst_), bucket.tokens + seconds * perSecond_);
    bucket.filled = now;
  }

  int burst_;
  int perSecond_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace tavomi::server
