#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

class BadgeManager;
class RollingNumber;

/// The loadout of a versus match: half a minute to choose, the message that tells the opponent, and the
/// time-outs for a message that does not leave and for an opponent who does not answer.
class VersusReady : public Actor {
 public:
  explicit VersusReady(BadgeManager& manager) : manager_(manager) {}

  void StartCountdown();
  /// The player is done.
  void Confirm();
  /// Both are ready, so nothing is waited for.
  void Stop() { CancelCalls(); }

  /// The player has confirmed, and from now on counts as betting.
  Signal<> Confirmed;

 private:
  void CountDown();
  void Lock(std::string doneText);
  void SendReady(float patience);
  void WaitForOpponent();

  BadgeManager& manager_;
  RollingNumber* number_ = nullptr;
  int timeLeft_ = 0;
  bool confirmed_ = false;
};

}  // namespace tavomi
