#pragma once

#include "board/ports/VersusRules.h"
#include "online/ports/VersusMatch.h"
#include "versus/match/BetController.h"
#include "versus/match/OpTilesController.h"
#include "versus/match/PeekOpButton.h"
#include "versus/match/SummonSpawner.h"

namespace tavomi {

/// What makes a match a versus match. It stands between the board and the room, and settles the outcome.
/// Add it after the result screen.
class Duel final : public Component, public VersusRules, public VersusMatch {
 public:
  Duel(gameConstructor& game, BadgeManager& loadout);

  bool RoomIsInvitation() const override;
  bool Betting() const override { return BetC.Betting(); }
  void SendSummons(std::span<const SummonKind> kinds) override;
  void MpSummonChance(float wordPoints) override { summons.MpSummonChance(wordPoints); }
  void SendTilesToOp() override { OpTiles.SendTilesToOp(); }
  void LostMpGame() override;
  void LeaveForBackground() override;

  bool GameHasStarted() const override;
  bool GameOver() const override;
  bool Stalled() const override;
  int BettingVal() const override { return BetC.AgreedBet(); }

  void OnFrame() override;

  BetController BetC;
  OpTilesController OpTiles;
  SummonSpawner summons;

 private:
  void ConnectOpponent();
  void WonMpGame(int oppScore);
  void GetWinnerScore(int winScore);
  void Record(bool won) const;

  gameConstructor& game_;
  PeekOpButton peek_;
  /// By the boot clock, which runs on while the machine sleeps.
  std::int64_t lastFrameAt_ = 0;
  bool lost_ = false;
};

}  // namespace tavomi
