#include "core/time/QuitterPenalty.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "engine/base/Log.h"

namespace tavomi {
namespace {

constexpr std::int64_t kMillisecondsPerStack =
    QuitterPenalty::kMinutesPerChickenStack * 60 * kMillisecondsPerSecond;

}  // namespace

QuitterPenalty::QuitterPenalty(ServerTime& time) : time_(time) {
  time.TimeArrived.Connect(*this, [this] { OnTimeArrived(); });
  time.FirstRequestEnded.Connect(*this, [this] { Restore(); });
}

// The server's last answer before this one came later than this one: its clock ran ahead, and so would the
// end of a penalty set by it. Such a penalty began no sooner than that answer, and now runs for as long
// from now.
void QuitterPenalty::OnTimeArrived() {
  const std::int64_t now = time_.GetCurUnixStamp();
  const std::optional<std::int64_t> before = StoredStamp(pref::kLastServerStamp);
  const std::optional<std::int64_t> end = StoredStamp(pref::kTempChickenEndStamp);
  if (!before || !end || *before <= now || *end <= now) return;
  tempChickenEndStamp_ = now + std::max<std::int64_t>(*end - *before, 0);
  StoreStamp(pref::kTempChickenEndStamp, tempChickenEndStamp_);
}

void QuitterPenalty::Restore() {
  tempChickenEndStamp_ = StoredStamp(pref::kTempChickenEndStamp).value_or(0);
  isTempChicken_ = time_.GetCurUnixStamp() < tempChickenEndStamp_;
}

void QuitterPenalty::AddToTempChicken() {
  RefreshTempChicken();
  const int earlierQuits = tempChickenStack_++;
  if (earlierQuits > 0) {
    if (!isTempChicken_) tempChickenEndStamp_ = time_.GetCurUnixStamp();
    tempChickenEndStamp_ += earlierQuits * kMillisecondsPerStack;
    isTempChicken_ = true;
    StoreStamp(pref::kTempChickenEndStamp, tempChickenEndStamp_);
  }
  PrintTempChickenData();
}

bool QuitterPenalty::IsTempChicken() {
  RefreshTempChicken();
  return isTempChicken_;
}

void QuitterPenalty::RefreshTempChicken() {
  if (!isTempChicken_ || time_.GetCurUnixStamp() < tempChickenEndStamp_) return;
  isTempChicken_ = false;
  tempChickenStack_ = 0;
}

void QuitterPenalty::PrintTempChickenData() {
  const std::int64_t left = IsTempChicken() ? tempChickenEndStamp_ - time_.GetCurUnixStamp() : 0;
  log::Debug("temp chicken stack: {}\nis temp chicken: {}\nremaining temp chicken seconds: {}",
             tempChickenStack_, isTempChicken_, left / kMillisecondsPerSecond);
}

}  // namespace tavomi
