#pragma once

#include <optional>

#include "board/ports/MatchScreens.h"
#include "match/pause/backButtonScript.h"
#include "match/result/ChallengeResultView.h"
#include "match/result/GameOverBadgeUnlock.h"
#include "match/result/SoloResultView.h"
#include "match/result/VersusResultView.h"

namespace tavomi {

/// The result screen of every kind of match. It takes the match's figures before they are credited, runs
/// the timed sequence of its kind, and only then lets the player leave.
class LostHandler : public Component, public ResultScreen {
 public:
  LostHandler(gameConstructor& game, backButtonScript& exit);
  static LostHandler& Of(const gameConstructor& game);

  void GetScores() override;
  void AnimateLostPop(bool isHighscore) override;
  void ChallengeGameOver() override;

  // Versus: `MpScores` before the match is settled, and `AnimMpLost` after that. A winner gives the
  // opponent's score between the two; a loser gives it when it arrives.

  /// With the agreed bet, or 0.
  void MpScores(int bet);
  void MpOpScore(int opponentScore);
  void AnimMpLost(bool isWinner);

  bool ReadyToGo() const override { return readyToGo_; }
  bool HideLeaderboards() override { return CloseLeaderboards(); }

  ResultPanel panel;

  /// A match other than a challenge has been saved, with the badges that it unlocked.
  Signal<> CloudCopyWanted;
  /// With the code of an achievement that is no badge's. It repeats after every match while it holds.
  Signal<int> AchievementReached;
  /// For the back key: closes the leaderboards, and says whether they were showing.
  Callback<bool()> CloseLeaderboards;

 private:
  void TakeFigures(int coins, bool paidToContinue);
  void ClearStage();
  /// `present` is the view's own part, and is given the match time.
  Routine TweenBanners(std::function<Routine(int)> present);
  Routine RewardChallenge();
  void SetReady(bool ready);

  gameConstructor& game_;
  GameOverBadgeUnlock unlockBanner_;
  std::optional<SoloResultView> solo_;
  std::optional<ChallengeResultView> challenge_;
  std::optional<VersusResultView> versus_;
  int bet_ = 0;
  std::optional<int> opponentScore_;
  bool readyToGo_ = true;
};

}  // namespace tavomi
