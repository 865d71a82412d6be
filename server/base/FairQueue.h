#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>

#include "server/base/Host.h"

namespace tavomi::server {

/// Hands slow work to a lane a few at a time, sharing it between keys (network addresses): the next to start
/// is the first of the key that has had the least lately, so that a flood from many slows only itself.
class FairQueue {
 public:
  using Clock = std::chrono::steady_clock;
  struct Job {
    std::function<void()> work;
    /// On the I/O thread, once `work` is done.
    std::function<void()> done;
    /// Whether it is still wanted when its turn comes: a job that is not is dropped, `done` and all.
    std::function<bool()> wanted;
    /// It starts no earlier.
    Clock::time_point notBefore;
  };

  /// At most `running` jobs are on `lane` at once, `perKey` wait for each key and `total` for all of them
  /// together. `workers` must outlast the queue.
  FairQueue(Workers& workers, Lane lane, int running, std::size_t perKey, std::size_t total)
      : workers_(workers), lane_(lane), running_(running), perKey_(perKey), total_(total) {}

  /// False, and nothing is kept, when the key already has all that it may have waiting, or when all keys
  /// together do and this one has some.
  bool Add(const std::string& key, Job job);
  /// Starts whatever may start. Call it now and then for jobs that wait for their time.
  void Pump();
  std::size_t Waiting() const { return waiting_; }

 private:
  struct Queued {
    Job job;
    /// Of keys that have had as much, the one whose job came first goes first.
    std::uint64_t order;
  };
  struct Key {
    std::deque<Queued> jobs;
    /// How many of its jobs have started lately, falling by half in each `kHalfLife`.
    double started = 0;
    Clock::time_point counted;
  };

  static double Started(const Key& key, Clock::time_point now);
  void Start(Key& key, std::deque<Queued>::iterator job, Clock::time_point now);

  Workers& workers_;
  Lane lane_;
  int running_;
  std::size_t perKey_;
  std::size_t total_;
  int busy_ = 0;
  std::size_t waiting_ = 0;
  std::uint64_t added_ = 0;
  std::unordered_map<std::string, Key> keys_;
};

}  // namespace tavomi::server
