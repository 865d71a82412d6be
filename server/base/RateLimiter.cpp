#include "server/base/RateLimiter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/Log.h"
#include "server/base/Request.h"

namespace tavomi::server {
namespace {

// Only PostgreSQL has this table, so these statements are in its SQL alone. Its own clock decides when a
// window ends, whichever machine a process runs on; it tells the time of the statement, which is the same
// throughout it. One statement spends, and holds the key's row until it is done: of two processes that spend
// the last attempt at once, the second one sees the first one's count and gets no row back. The time of the
// statement is the new window's end less the period.
constexpr const char* kSpend = R"(
  INSERT INTO rate_windows AS w (limiter, key, ends, used)
  VALUES ($1, $2, (extract(epoch FROM statement_timestamp()) * 1000)::BIGINT + $3, 1)
  ON CONFLICT (limiter, key) DO UPDATE SET
    ends = CASE WHEN w.ends <= excluded.ends - $3 THEN excluded.ends ELSE w.ends END,
    used = CASE WHEN w.ends <= excluded.ends - $3 THEN 1 ELSE w.used + 1 END
  WHERE w.ends <= excluded.ends - $3 OR w.used < $4
  RETURNING used)";
constexpr const char* kUsed = R"(
  SELECT used FROM rate_windows
  WHERE limiter = $1 AND key = $2 AND ends > (extract(epoch FROM statement_timestamp()) * 1000))";
constexpr const char* kForget = "DELETE FROM rate_windows WHERE limiter = $1 AND key = $2";
// A turn's row ends where the next turn begins, which is the end of this one's. A turn further off than $4
// is not taken.
constexpr const char* kTurn = R"(
  INSERT INTO rate_windows AS w (limiter, key, ends, used)
  VALUES ($1, $2, (extract(epoch FROM statement_timestamp()) * 1000)::BIGINT + $3, 0)
  ON CONFLICT (limiter, key) DO UPDATE SET ends = GREATEST(w.ends, excluded.ends - $3) + $3
  WHERE w.ends <= excluded.ends - $3 + $4
  RETURNING ends - $3 - (extract(epoch FROM statement_timestamp()) * 1000)::BIGINT)";
constexpr const char* kRefund =
    "UPDATE rate_windows SET used = used - 1 WHERE limiter = $1 AND key = $2 AND used > 0";
// The time is a BIGINT like `ends`, so that the sweep finds the ended windows by its index.
constexpr const char* kSweep = R"(
  DELETE FROM rate_windows
  WHERE limiter = $1 AND ends <= (extract(epoch FROM statement_timestamp()) * 1000)::BIGINT)";

}  // namespace

void RateLimiter::Spend(const std::string& key) {
  // The statement that spends lets the first attempt of a window through whatever the limit.
  Require(attempts_ > 0, kTooManyAttempts);
  if (shared_) {
    Require(shared_->Query(kSpend, name_, key, period_.count(), attempts_).Next(), kTooManyAttempts);
    return;
  }
  const auto now = Clock::now();
  Window& window = windows_[key];
  if (window.end <= now) window = {now + period_, 0};
  Require(window.used < attempts_, kTooManyAttempts);
  ++window.used;
}

void RateLimiter::Refund(const std::string& key) {
  if (shared_) return shared_->Run(kRefund, name_, key);
  --windows_[key].used;
}

int RateLimiter::Count(const std::string& key) {
  if (shared_) {
    auto row = shared_->Query(kSpend, name_, key, period_.count(), std::numeric_limits<int>::max());
    return row.Next() ? static_cast<int>(row.Integer(0)) : 0;
  }
  const auto now = Clock::now();
  Window& window = windows_[key];
  if (window.end <= now) window = {now + period_, 0};
  return ++window.used;
}

int RateLimiter::Used(const std::string& key) {
  if (shared_) {
    auto row = shared_->Query(kUsed, name_, key);
    return row.Next() ? static_cast<int>(row.Integer(0)) : 0;
  }
  const auto found = windows_.find(key);
  return found == windows_.end() || found->second.end <= Clock::now() ? 0 : found->second.used;
}

void RateLimiter::Forget(const std::string& key) {
  if (shared_) return shared_->Run(kForget, name_, key);
  windows_.erase(key);
}

std::optional<std::chrono::milliseconds> RateLimiter::Turn(const std::string& key,
                                                           std::chrono::milliseconds longest) {
  if (shared_) {
    auto row = shared_->Query(kTurn, name_, key, period_.count(), longest.count());
    if (!row.Next()) return std::nullopt;
    return std::chrono::milliseconds(std::max<std::int64_t>(row.Integer(0), 0));
  }
  const auto now = Clock::now();
  Window& window = windows_[key];
  const auto start = std::max(window.end, now);
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(start - now);
  if (wait > longest) return std::nullopt;
  window.end = start + period_;
  return wait;
}

void RateLimiter::Sweep() {
  if (!shared_) {
    std::erase_if(windows_, [now = Clock::now()](const auto& entry) { return entry.second.end <= now; });
    return;
  }
  // Ended windows count for nothing, so the next sweep may as well remove them.
  try {
    shared_->Run(kSweep, name_);
  } catch (const std::runtime_error& error) {
    log::Error("Cannot remove the ended windows of {}: {}", name_, error.what());
  }
}

}  // namespace tavomi::server
