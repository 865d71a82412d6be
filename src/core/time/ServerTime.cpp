#include "core/time/ServerTime.h"

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

using namespace std::chrono;

constexpr seconds kRequestTimeout{8};

}  // namespace

void ServerTime::GetTavomiServerDay() {
  if (waitingStampResponse_) return;
  waitingStampResponse_ = true;
  Run(SendRequest());
}

Routine ServerTime::SendRequest() {
  co_await EndOfFrame();
  Platform& platform = Platform::Get();
  platform.http.Get(platform.settings.server + "/stamp", kRequestTimeout,
                    {*this, [this](const HttpResponse& response) { OnAnswer(response); }});
}

void ServerTime::OnAnswer(const HttpResponse& response) {
  std::int64_t stamp = response.Succeeded() ? ParseStamp(response.body).value_or(0) : 0;
  // A clock that stands before this program was made is wrong, and would stay for the whole process.
  if (stamp < BuiltAtMilliseconds()) stamp = 0;
  if (stamp > 0) anchor_ = {stamp, SecondsSinceBoot()};
  UpdateAndGetCurDay();

  if (stamp > 0) {
    inOfflineMode_ = false;
    TimeArrived.Emit();
    StoreStamp(pref::kLastServerStamp, stamp);
  } else if (response.ConnectionError()) {
    log::Debug("Error at reteiving stamp: {}\nWill run life refill in offline mode.", response.error);
    inOfflineMode_ = true;
    WentOffline.Emit();
  }

  if (!gotDay_) FirstRequestEnded.Emit();
  gotDay_ = true;
  waitingStampResponse_ = false;
}

std::int64_t ServerTime::GetCurUnixStamp() const {
  if (!anchor_) return Platform::Get().device.UtcMilliseconds();
  return anchor_->serverMilliseconds + (SecondsSinceBoot() - anchor_->bootSeconds) * kMillisecondsPerSecond;
}

std::int64_t ServerTime::GetCurTimestamp() const {
  return anchor_ ? GetCurUnixStamp() / kMillisecondsPerSecond : -1;
}

seconds ServerTime::GetSpanForNextDay() const {
  if (!anchor_) return {};
  return days{1} - seconds{1} - seconds{GetCurTimestamp()} % days{1};
}

int ServerTime::UpdateAndGetCurDay() {
  const sys_days today = floor<days>(sys_time<milliseconds>(milliseconds{GetCurUnixStamp()}));
  const year thisYear = year_month_day(today).year();
  const int day = static_cast<int>((today - sys_days(thisYear / January / 1)).count()) + 1;
  if (CurDay < day) log::Debug("Current day changed to {}", day);
  CurYear = static_cast<int>(thisYear);
  return CurDay = day;
}

}  // namespace tavomi
