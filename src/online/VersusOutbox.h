#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "online/versus/VersusMessages.h"

namespace tavomi {

/// What this player says to the opponent. Each message is written into the own mailbox of the current room,
/// where it replaces the one before; without a room nothing is written. The messages that move a step which
/// needs both players ("A", "R", "M") go through `MultiplayerController`, which keeps those steps.
///
/// A `written` callback runs when the server has the message, and never when the write is lost: whoever
/// passes one keeps a watchdog that ends in `ConnectionLost`.
class VersusOutbox {
 public:
  using Written = Callback<void()>;

  /// The player's card, from the profile and the account.
  void SendHandshake() const;
  void SendAccept(Written written) const;
  void SendReady(int coins, std::vector<BadgeId> badges, Written written) const;
  void SendBetMessage(int amount, BetState state, Written written = {}) const;
  void SendMyUpdate(std::vector<TavomiTile> changed, int score, Written written) const;
  void SendSummons(std::vector<NetSummonKind> kinds) const;
  void SendBadgeUsedMessage(BadgeId badge) const;
  void SendLostMessage(int myScore) const;
  void SendWinnerScore(int myScore) const;
  void SendRematch() const;

 private:
  void Write(const DbValue& message, Written written = {}) const;
};

}  // namespace tavomi
