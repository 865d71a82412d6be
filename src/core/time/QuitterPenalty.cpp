#include "core/time/QuitterPenalty.h"

#include "core/PrefKeys.h"
#include "engine/base/Log.h"

namespace tavomi {
namespace {

constexpr std::int64_t kMillisecondsPerStack =
    QuitterPenalty::kMinutesPerChickenStack * 60 * kMillisecondsPerSecond;

}  // namespace

QuitterPenalty::QuitterPenalty(ServerTime& time) : time_(time) {
  time.FirstRequestEnded.Connect(*this, [this] { Restore(); });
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
