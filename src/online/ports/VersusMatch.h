#pragma once

#include <span>

#include "engine/base/Signal.h"
#include "online/base/GameVariation.h"
#include "online/versus/VersusMessages.h"

namespace tavomi {

/// The running versus match, as leaving it needs to know it.
class VersusMatch {
 public:
  virtual ~VersusMatch() = default;

  virtual bool GameHasStarted() const { return false; }
  virtual bool GameOver() const { return false; }
  bool OnMidGame() const { return GameHasStarted() && !GameOver(); }

  /// The game has just stood still for so long that the opponent will have claimed the win.
  virtual bool Stalled() const { return false; }
  /// The stake that a quitter loses.
  virtual int BettingVal() const { return 0; }
  virtual void SendTilesToOp() {}
};

/// What the opponent does, for whichever part of the match scene shows it. All values have been checked.
struct VersusEvents {
  // When both players are ready, one of these two follows.
  /// With true when the match has no badges.
  Signal<bool> DoneSelectingVersusBadges;
  /// With the coins that the opponent can bet.
  Signal<int, GameVariation> CallBetPanel;

  Signal<BetState, int> BetReceived;
  Signal<NetSummonKind> MpSpawnTrap;
  /// The cells that changed; there may be none.
  Signal<std::span<const TavomiTile>> RecieveTiles;
  Signal<BadgeId> OpUsedBadge;

  /// The opponent lost, left or dropped out, with that score.
  Signal<int> WonMpGame;
  Signal<int> GetWinnerScore;
  /// The opponent left after the end, so there will be no rematch.
  Signal<> MpGameoverOpLeft;

  /// The match is being left, by either side: a full board no longer ends it, and the formed word is
  /// dropped. Comes before `WonMpGame`.
  Signal<> MatchAbandoned;
};

}  // namespace tavomi
