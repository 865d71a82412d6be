#include "menus/main/DailyButton.h"

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "platform/Prefs.h"
#include "widgets/Button.h"

namespace tavomi {
namespace {

using namespace std::chrono_literals;

constexpr char kCountdownCall[] = "CountSpanDown";

RewardDay Today() {
  const int day = Data().serverTime.UpdateAndGetCurDay();
  return {Data().serverTime.CurYear, day};
}

void StoreClaim(RewardDay day) {
  Prefs::SetInt(pref::kLastRewardYear, day.year);
  Prefs::SetInt(pref::kLastRewardDay, day.day);
}

}  // namespace

RewardDay RewardDay::Next() const {
  const int days = std::chrono::year(year).is_leap() ? 366 : 365;
  return day < days ? RewardDay{year, day + 1} : RewardDay{year + 1, 1};
}

DailyButton::DailyButton(Button& button, std::function<void()> ready)
    : button_(button), ready_(std::move(ready)) {}

// Looks ever less often, and gives up after some forty minutes.
Routine DailyButton::WaitForServerTime() {
  for (float tries = 0; !Data().serverTime.GotConnection();) {
    tries += 0.2f;
    if (tries > 30) co_return;
    co_await Seconds(tries + 1);
  }
  co_await NextFrame();
  Check();
}

void DailyButton::Check() {
  today_ = Today();
  RewardDay claimed{Prefs::GetInt(pref::kLastRewardYear, -1), Prefs::GetInt(pref::kLastRewardDay, -1)};
  // A new player's first reward comes the day after tomorrow.
  if (claimed.year == -1 || claimed.day == -1) return StoreClaim({today_.year, today_.day + 1});
  // A later day than that was told by a clock ahead of the true one, and counts as today.
  if (claimed > today_.Next()) StoreClaim(claimed = today_);

  SetAvailable(claimed < today_);
  ready_();
}

void DailyButton::DailyRewardGiven() {
  StoreClaim(today_);
  SetAvailable(false);
}

void DailyButton::SetAvailable(bool available) {
  available_ = available;
  button_.SetInteractable(available).SetText(GetText("DailyRewardBtn"));
  if (available) return;
  if (!IsPending(kCountdownCall)) {
    spanUntilNextDay_ = Data().serverTime.GetSpanForNextDay();
    Every(kCountdownCall, 1, 1, [this] { CountSpanDown(); });
  }
  ShowSpan();
}

void DailyButton::CountSpanDown() {
  if (spanUntilNextDay_ < 2s) {
    spanUntilNextDay_ += 24h;
    today_ = today_.Next();
    SetAvailable(true);
  }
  spanUntilNextDay_ -= 1s;
  if (!available_) ShowSpan();
}

void DailyButton::ShowSpan() const {
  const std::chrono::hh_mm_ss span(spanUntilNextDay_);
  button_.SetText(
      fmt::format("{:02}:{:02}:{:02}", span.hours().count(), span.minutes().count(), span.seconds().count()));
}

void DailyButton::Resume() {
  if (!IsPending(kCountdownCall)) return;
  if (today_ < Today()) SetAvailable(true);
  today_ = std::max(today_, Today());
  spanUntilNextDay_ = Data().serverTime.GetSpanForNextDay();
}

}  // namespace tavomi
