#pragma once

#include <cstdint>

#include "engine/base/Signal.h"

namespace tavomi {

class DataControl;

inline constexpr int kSecondsPerLife = 1800;

struct Refill {
  int lives;
  int secondsToNext;

  bool operator==(const Refill&) const = default;
};

/// Where a player with so many lives stands when the countdown has run for so long.
Refill RefillAfter(int lives, std::int64_t elapsedSeconds);

/// The versus lives: what costs one, and how they come back, also while the game is closed or offline.
/// Their number is the profile's `VersusLives`.
class Lives : public Tracked {
 public:
  explicit Lives(DataControl& data);

  /// Brings the lives up to date. Gives the seconds to the next one, or -1 while the server is being asked.
  int CheckLivesRefill();
  /// As last worked out; -1 until the server has been tried.
  int GetSecToNextRefill() const { return secToNextRefill_; }
  /// Begins the countdown, before a life is taken from full lives.
  void StartLifeRefilling();
  /// The lobby's countdown has run out.
  void LifeRefilled();

  /// The player left a running versus match, which costs a life, the agreed bet and a mark. Saves.
  /// Do not also record the match with SaveLastMp.
  void ILeftEarly(bool connectionLost, int bet);

  /// Time has brought lives back while the lobby is open.
  Signal<> RefilledInLobby;

 private:
  void OnTimeArrived();
  void OnWentOffline();
  void RefillByServerTime();
  int RefillOffline();
  void RestartCountdown();
  void RequestServerTime();

  DataControl& data_;
  int secToNextRefill_ = -1;
  /// By the boot clock.
  std::int64_t offlineCountdownStart_ = 0;
};

}  // namespace tavomi
