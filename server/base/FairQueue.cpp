#include "server/base/FairQueue.h"

#include <algorithm>
#include <cmath>

namespace tavomi::server {
namespace {

constexpr std::chrono::seconds kHalfLife{10};
/// Below this a key is forgotten once nothing of it waits.
constexpr double kForgotten = 1.0 / 64;

}  // namespace

bool FairQueue::Add(const std::string& key, Job job) {
  Key& entry = keys_[key];
  if (entry.jobs.size() >= perKey_ || (waiting_ >= total_ && !entry.jobs.empty())) return false;
  entry.jobs.push_back({std::move(job), ++added_});
  ++waiting_;
  Pump();
  return true;
}

double FairQueue::Started(const Key& key, Clock::time_point now) {
  const std::chrono::duration<double> since = now - key.counted;
  return key.started * std::exp2(-since / kHalfLife);
}

void FairQueue::Pump() {
  const auto now = Clock::now();
  while (busy_ < running_) {
    Key* next = nullptr;
    std::deque<Queued>::iterator job;
    double least = 0;
    std::uint64_t first = 0;
    for (auto entry = keys_.begin(); entry != keys_.end();) {
      Key& key = entry->second;
      // What nobody waits for any more goes without its turn.
      std::erase_if(key.jobs, [this](const Queued& waiting) {
        const bool dropped = waiting.job.wanted && !waiting.job.wanted();
        waiting_ -= dropped ? 1 : 0;
        return dropped;
      });
      const double started = Started(key, now);
      if (key.jobs.empty() && started < kForgotten) {
        entry = keys_.erase(entry);
        continue;
      }
      const auto ready = std::ranges::find_if(
          key.jobs, [now](const Queued& waiting) { return waiting.job.notBefore <= now; });
      if (ready != key.jobs.end() &&
          (!next || started < least || (started == least && ready->order < first))) {
        next = &key;
        job = ready;
        least = started;
        first = ready->order;
      }
      ++entry;
    }
    if (!next) return;
    Start(*next, job, now);
  }
}

void FairQueue::Start(Key& key, std::deque<Queued>::iterator job, Clock::time_point now) {
  key.started = Started(key, now) + 1;
  key.counted = now;
  Job started = std::move(job->job);
  key.jobs.erase(job);
  --waiting_;
  ++busy_;
  workers_.Run(lane_, std::move(started.work), [this, done = std::move(started.done)] {
    --busy_;
    done();
    Pump();
  });
}

}  // namespace tavomi::server
