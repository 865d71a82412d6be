/*
 * Ends a match in two steps. GetScores or MpScores opens the purse with the coins and shuts the
 * readyToGo_ gate; then AnimateLostPop, ChallengeGameOver or AnimMpLost builds the view for that
 * kind of match, clears the HUD and starts a timed routine that opens the gate again at its end.
 * Solo and versus share TweenBanners and differ in the routine they pass to it, while a challenge
 * only fills its reward bar.
 */
#include "match/result/LostHandler.h"

#include "board/gameConstructor.h"
#include "core/badges/Goals.h"
#include "core/profile/DataControl.h"
#include "match/challenges/Challenge.h"
#include "match/result/BadgeUnlocks.h"
#include "match/result/GameOverLeaderboards.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi {

LostHandler::LostHandler(gameConstructor& game, backButtonScript& exit)
    : panel(game.hud.canvas), game_(game), unlockBanner_(panel.LostGroup, {0, -795}) {
  game.result.Connect(*this);
  exit.Bind(panel.menu, BackButton::Menu);
  // In versus this button asks for a rematch instead, and VersusResultView connects its click.
  if (!game.mode.IsMultiplayer) exit.Bind(panel.retry, BackButton::Retry);
  exit.Leaving.Connect(*this, [this](BackButton type) {
    unlockBanner_.BannerTouched();
    panel.SlideOut(type == BackButton::Retry);
  });
  auto& leaderboards = panel.screen.Add<GameOverLeaderboards>(panel, [this] { return readyToGo_; });
  CloseLeaderboards = {*this, [&leaderboards] { return leaderboards.Hide(); }};
  Data().purchases.AdRewardedInMatch.Connect(*this, [this](int value) {
    panel.pages.BackFromAd();
    panel.purse.AdReward(panel.card, value);
  });
}

LostHandler& LostHandler::Of(const gameConstructor& game) { return *game.GetObject().Get<LostHandler>(); }

void LostHandler::GetScores() {
  const bool paid = game_.lastChance.paidToContinue;
  TakeFigures(CoinsShown(game_.stats.score, paid, game_.badgeState.CreditBadge), paid);
}

void LostHandler::AnimateLostPop(bool isHighscore) {
  const BuildScope scope;
  solo_.emplace(game_, panel, isHighscore);
  ClearStage();
  Run(TweenBanners([this](int matchTime) { return solo_->Present(matchTime); }));
}

void LostHandler::ChallengeGameOver() {
  const BuildScope scope;
  const Challenge* challenge = Challenge::Of(game_);
  challenge_.emplace(game_, panel, challenge ? challenge->Score() : ChallengeScore{});
  ClearStage();
  Run(RewardChallenge());
}

void LostHandler::MpScores(int bet) {
  // A negative bet counts as no bet.
  bet_ = std::max(bet, 0);
  TakeFigures(PointsToTavocoins(game_.stats.score), false);
}

// The score may arrive before or after the view is built. It is kept in either case, and
// AnimMpLost hands a kept one to the new view before the coins start to move.
void LostHandler::MpOpScore(int opponentScore) {
  opponentScore_ = opponentScore;
  if (versus_) versus_->SetOpponentScore(opponentScore);
}

void LostHandler::AnimMpLost(bool isWinner) {
  // Emplacing again would destroy the view whose routine may still be running, so a repeated call
  // changes nothing.
  if (versus_) return;
  const BuildScope scope;
  versus_.emplace(game_, panel, isWinner, bet_);
  if (opponentScore_) versus_->SetOpponentScore(*opponentScore_);
  ClearStage();
  Run(TweenBanners([this](int matchTime) { return versus_->Present(matchTime); }));
}

void LostHandler::TakeFigures(int coins, bool paidToContinue) {
  SetReady(false);
  panel.purse.Open({coins, game_.badgeState.CreditBadge, paidToContinue});
}

void LostHandler::ClearStage() { game_.hud.SlideAway(0.3f, Ease::InCirc); }

Routine LostHandler::TweenBanners(std::function<Routine(int)> present) {
  // Read before the first wait, so that the time reported is the one at which the sequence began.
  const int matchTime = game_.clock.CurMatchTime();
  co_await Seconds(0.1f);
  if (game_.IsClassic()) {
    unlockBanner_.BadgesToShow(CheckUnlockedBadges());
    if (ShouldAchievementBeUnlocked(kHighScoreAchievement)) AchievementReached.Emit(kHighScoreAchievement);
  }
  co_await Seconds(1);
  // Comes after the badge check, so that the copy includes what this match unlocked.
  CloudCopyWanted.Emit();
  Data().suggestions.SendSuggestedWords();
  co_await present(matchTime);
  co_await Seconds(1);
  SetReady(true);
}

Routine LostHandler::RewardChallenge() {
  co_await challenge_->FillRewardBar();
  SetReady(true);
}

void LostHandler::SetReady(bool ready) {
  readyToGo_ = ready;
  ready ? AndroidBackBtn::Unblock() : AndroidBackBtn::Block();
}

}  // namespace tavomi
