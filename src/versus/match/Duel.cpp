/*
 * Joins the board to the online room in both directions and settles the outcome. The losing side
 * records its defeat and sends its score. That reaches the other side as WonMpGame, which records
 * the win and answers with the winner's score, and GetWinnerScore then completes the loser's
 * result. Besides this, OnFrame measures the gap between frames to notice that the own game has
 * stood still.
 */
#include "versus/match/Duel.h"

#include "badges/loadout/BadgeManager.h"
#include "board/TrapQueue.h"
#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "core/time/Stamps.h"
#include "match/result/LostHandler.h"
#include "online/MultiplayerController.h"
#include "online/ports/VersusLobby.h"
#include "platform/CrashReporter.h"
#include "versus/match/OpponentWait.h"
#include "versus/match/SummonRules.h"

namespace tavomi {
namespace {

constexpr float kFirstPictureDelay = 10;

MultiplayerController& Room() { return MultiplayerController::Instance(); }

}  // namespace

Duel::Duel(gameConstructor& game, BadgeManager& loadout)
    : BetC(game, loadout), OpTiles(game), summons(game), game_(game), peek_(game, loadout.bar) {
  game.versus.Connect(*this);
  Room().match.Connect(*this);
  ConnectOpponent();

  loadout.done.PeekIn.Connect(*this, [this] { peek_.Show(); });
  // With a delay of 10 the connection watchdogs are armed 7 seconds into play, which leaves time
  // for the first picture.
  game.start.PlayStarted.Connect(*this, [this] {
    OpTiles.GameStarted(kFirstPictureDelay);
    Room().ResetRematch();
  });
  game.ending.Ended.Connect(*this, [this] {
    peek_.FadeOut();
    OpTiles.GameEnded();
  });
  if (!HasBadges(Room().gameVariation)) game.hud.stage.AddChild("OpponentWait").Add<OpponentWait>(game);
}

// Each side sends its own score, so WonMpGame carries the loser's and GetWinnerScore the winner's.
void Duel::ConnectOpponent() {
  VersusEvents& events = Room().events;
  events.MpSpawnTrap.Connect(
      *this, [this](NetSummonKind kind) { TrapQueue::Of(game_).MpSpawnTrap(TrapKindOf(kind)); });
  events.RecieveTiles.Connect(*this,
                              [this](std::span<const TavomiTile> cells) { OpTiles.RecieveTiles(cells); });
  events.WonMpGame.Connect(*this, [this](int score) { WonMpGame(score); });
  events.GetWinnerScore.Connect(*this, [this](int score) { GetWinnerScore(score); });
  events.MatchAbandoned.Connect(*this, [this] {
    game_.state.IgnoreDeath = true;
    game_.word.CleanSelecteds();
  });
}

bool Duel::RoomIsInvitation() const { return Room().RoomIsInvitation; }
bool Duel::GameHasStarted() const { return game_.state.GameHasStarted; }
bool Duel::GameOver() const { return game_.state.GameOver; }

// True once more than 15 seconds have passed since the last frame: a gap of 16 counts, one of 15
// does not. Outside the middle of a game it is false, however long the gap.
bool Duel::Stalled() const {
  return OnMidGame() &&
         static_cast<float>(SecondsSinceBoot() - lastFrameAt_) > OpTilesController::kOpponentPatience;
}

void Duel::OnFrame() {
  // The check has to come before the new stamp, which would reduce the gap to nothing. The stamp
  // is renewed outside a match as well, so that time spent before the start is not taken for a
  // stall.
  if (Stalled()) Room().ConnectionLost(/*iDisconnected=*/true);
  lastFrameAt_ = SecondsSinceBoot();
}

void Duel::SendSummons(std::span<const SummonKind> kinds) {
  std::vector<NetSummonKind> codes;
  for (const SummonKind kind : kinds) codes.push_back(NetKindOf(kind));
  Room().outbox.SendSummons(std::move(codes));
}

// The room is told in any case, but the flag for the lobby is set only while the game has not
// ended.
void Duel::LeaveForBackground() {
  if (!game_.state.GameEnded) LobbyFlags::Get().IleftMidMatch = true;
  Room().LeaveGame(GameHasStarted());
}

void Duel::LostMpGame() {
  // Lets GetWinnerScore accept the answer. The loss is recorded now without the opponent's score,
  // which is added when it arrives.
  lost_ = true;
  Record(/*won=*/false);
  // The winner's answer, which saves again, may never come.
  Data().SaveData();
  Room().outbox.SendLostMessage(game_.stats.score);
  LostHandler::Of(game_).AnimMpLost(/*isWinner=*/false);
  crash::LeaveBreadcrumb("Lost versus match");
}

void Duel::GetWinnerScore(int winScore) {
  // A winner's score means something only to a side that has lost, so any other is dropped. The
  // High passed on below was set by Record at the time of the loss.
  if (!lost_) return;
  LostHandler::Of(game_).MpOpScore(winScore);
  Data().results.SaveOpScore(winScore, /*won=*/false, game_.state.High);
}

// A message that comes outside the middle of a game is ignored, so it cannot overturn a result
// that already stands.
void Duel::WonMpGame(int oppScore) {
  if (!OnMidGame()) return;
  game_.ending.End([&] {
    if (game_.badges->Equipped().empty()) Data().results.MaxScoreNoBadge(game_.stats.score);
    // Record must run before SaveOpScore, which passes on the High that Record works out.
    Record(/*won=*/true);
    Data().results.SaveOpScore(oppScore, /*won=*/true, game_.state.High);
    LostHandler& result = LostHandler::Of(game_);
    result.MpOpScore(oppScore);
    result.AnimMpLost(/*isWinner=*/true);
    Room().outbox.SendWinnerScore(game_.stats.score);
  });
  crash::LeaveBreadcrumb("Won versus match");
}

// Shared by both outcomes, and run before the opponent's score is saved.
void Duel::Record(bool won) const {
  const MatchStats& stats = game_.stats;
  LostHandler::Of(game_).MpScores(BetC.AgreedBet());
  // Only a score above the best counts: with a best of 500, 500 is no high score and 501 is. The
  // best is read before this match is saved.
  game_.state.High = stats.score > Data().results.GetLangBestScore();
  Data().results.SaveLastMp({.won = won,
                             .score = stats.score,
                             .bet = BetC.AgreedBet(),
                             .tiles = stats.TilesKill,
                             .words = stats.WordsTyped,
                             .trapsSent = stats.TrapsSent,
                             .trapsDestroyed = stats.TrapsKill,
                             .bestWord = stats.BestWord,
                             .isHighscore = game_.state.High,
                             .creditCard = game_.badgeState.CreditBadge,
                             .friendMatch = RoomIsInvitation(),
                             .opponentLeft = Room().OpLeft});
}

}  // namespace tavomi
