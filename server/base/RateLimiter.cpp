#include "server/base/RateLimiter.h"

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
constexpr const char* kRefund =
    "UPDATE rate_windows SET used = used - 1 WHERE limiter = $1 AND key = $2 AND used > 0";
constexpr const char* kSweep = R"(
  DELETE FROM rate_windows WHERE limiter = $1 AND ends <= (extract(epoch FROM statement_timestamp()) * 1000))";

}  // namespace

void RateLimiter::Spend(const std::string& key) {
  // The statement that spends lets the first attempt of a window through whatever the limit.
  Require(attempts_ > 0, kTooManyAttempts);
  if (shared_) {
    const auto periodMs = std::chrono::duration_cast<std::chrono::milliseconds>(period_).count();
    Require(shared_->Query(kSpend, name_, key, periodMs, attempts_).Next(), kTooManyAttempts);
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
