#include "core/profile/Lives.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

int LivesAfter(int lives, std::int64_t elapsedSeconds) {
  return static_cast<int>(std::min<std::int64_t>(lives + elapsedSeconds / kSecondsPerLife, kMaxVersusLives));
}

int RestOfPeriod(std::int64_t elapsedSeconds) {
  return kSecondsPerLife - static_cast<int>(elapsedSeconds % kSecondsPerLife);
}

}  // namespace

Refill RefillAfter(int lives, std::int64_t elapsedSeconds) {
  // A countdown that would start in the future starts now.
  if (elapsedSeconds < kSecondsPerLife)
    return {lives, kSecondsPerLife - static_cast<int>(std::max<std::int64_t>(elapsedSeconds, 0))};
  lives = LivesAfter(lives, elapsedSeconds);
  return {lives, lives == kMaxVersusLives ? kSecondsPerLife : RestOfPeriod(elapsedSeconds)};
}

Lives::Lives(DataControl& data) : data_(data) {
  data.serverTime.TimeArrived.Connect(*this, [this] { OnTimeArrived(); });
  data.serverTime.WentOffline.Connect(*this, [this] { OnWentOffline(); });
}

int Lives::CheckLivesRefill() {
  const ServerTime& time = data_.serverTime;
  if (time.GotConnection()) {
    RefillByServerTime();
    log::Debug("{} versus lives, the next in {} s", data_.profile.VersusLives, secToNextRefill_);
    return secToNextRefill_;
  }
  if (time.WaitingStampResponse()) return -1;
  RequestServerTime();
  return time.InOfflineMode() && data_.profile.VersusLives < kMaxVersusLives ? RefillOffline()
                                                                             : kSecondsPerLife;
}

void Lives::StartLifeRefilling() {
  if (!data_.serverTime.GotConnection()) return RequestServerTime();
  RestartCountdown();
  log::Debug("Lost a life while on full life, starting life refill countdown.");
}

void Lives::LifeRefilled() {
  data_.profile.VersusLives = std::min(data_.profile.VersusLives + 1, kMaxVersusLives);
  Prefs::SetInt(pref::kLifeBeforeAd, 1);
  secToNextRefill_ = kSecondsPerLife;
  if (!data_.serverTime.GotConnection()) return RequestServerTime();

  RestartCountdown();
  log::Debug("Timestamp of last life refilled changed from LifeRefilled, new val: {}",
             TimestampToDateString(data_.serverTime.GetCurUnixStamp()));
  data_.SaveData();
}

void Lives::ILeftEarly(bool connectionLost, int bet) {
  data_.LoseVersusLife();
  data_.results.LoseBet(bet);
  AddToTotal(data_.profile.Chickens, 1);
  data_.quitter.AddToTempChicken();
  if (!connectionLost) data_.results.CountLoss();
  data_.SaveData();
}

void Lives::OnTimeArrived() {
  secToNextRefill_ = kSecondsPerLife;
  if (StoredStamp(pref::kLastServerStamp)) RefillByServerTime();
}

void Lives::OnWentOffline() {
  secToNextRefill_ = kSecondsPerLife;
  offlineCountdownStart_ = SecondsSinceBoot();
}

void Lives::RefillByServerTime() {
  int& lives = data_.profile.VersusLives;
  secToNextRefill_ = kSecondsPerLife;
  if (lives >= kMaxVersusLives) return;
  const std::int64_t now = data_.serverTime.GetCurUnixStamp();
  const std::optional<std::int64_t> start = StoredStamp(pref::kStampOfLastLifeRefill);
  // A server whose clock ran ahead may have written a later time than the true one: that counts as now.
  if (!start || *start > now) return RestartCountdown();

  const Refill refill = RefillAfter(lives, (now - *start) / kMillisecondsPerSecond);
  const bool livesCameBack = std::exchange(lives, refill.lives) < refill.lives;
  if (livesCameBack) {
    Prefs::SetInt(pref::kLifeBeforeAd, 1);
    RestartCountdown();
    data_.SaveData();
  }
  secToNextRefill_ = refill.secondsToNext;
  if (livesCameBack && data_.curScene == SceneIndex::VersusLobby) RefilledInLobby.Emit();
}

int Lives::RefillOffline() {
  const std::int64_t now = SecondsSinceBoot();
  const std::int64_t elapsed = now - std::exchange(offlineCountdownStart_, now);
  data_.profile.VersusLives = LivesAfter(data_.profile.VersusLives, elapsed);
  return RestOfPeriod(elapsed);
}

void Lives::RestartCountdown() {
  secToNextRefill_ = kSecondsPerLife;
  StoreStamp(pref::kStampOfLastLifeRefill, data_.serverTime.GetCurUnixStamp());
}

void Lives::RequestServerTime() {
  if (data_.serverTime.WaitingStampResponse()) return;
  log::Debug("Server time has not been retrieved yet, will try to get.");
  data_.serverTime.GetTavomiServerDay();
}

}  // namespace tavomi
