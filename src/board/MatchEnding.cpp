/*
 * Decides when a match is lost and winds it down. TileStayedOnTop chooses between a saver, the
 * paid continue and a loss, and HandleGameOver guards the loss and passes its outcome to End as a
 * callback. End raises the state flags, quiets the board, runs that callback, and only then picks
 * the sound, returns the tiles and emits Ended.
 */
#include "board/MatchEnding.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "platform/CrashReporter.h"

namespace tavomi {
namespace {

constexpr Clip kDead{"board/game-over"};

}  // namespace

void MatchEnding::TileStayedOnTop(touchController& tile) {
  if (game_.state.GameOver) return;
  if (game_.badgeState.SaverOnGame) return game_.badges->SaverBehavior(tile);
  if (game_.mode.IsClassicSolo() && !game_.lastChance.ShownRevive) return game_.lastChance.PayToContinue();
  if (!game_.mode.OnContinuePanel) HandleGameOver();
}

void MatchEnding::HandleGameOver() {
  const BadgeState& badges = game_.badgeState;
  if (game_.state.IgnoreDeath || game_.state.GameOver || badges.SaverOnGame || badges.SaverPause) return;

  End([this] {
    if (game_.IsClassic() && game_.badges->Equipped().empty())
      Data().results.MaxScoreNoBadge(game_.stats.score);
    if (game_.mode.IsMultiplayer) return game_.versus->LostMpGame();
    LostGame();
  });
}

void MatchEnding::End(const std::function<void()>& settle) {
  MatchState& state = game_.state;
  // Both flags go up first, so a further HandleGameOver, even one made from inside `settle`, stops
  // at its guard.
  state.IgnoreDeath = state.GameOver = true;
  game_.badges->DismissVehicle();
  game_.hud.field.plane01.SetActive(false);
  if (game_.mode.onChallenge) game_.challenge->End();
  // Worked out before `settle`, so the code that records the outcome already finds the refund in
  // the stats.
  game_.stats.BadgeRefund = game_.IsClassic() ? game_.badges->CheckUnusedBadges() : 0;
  game_.hud.crosses.AnimOut();
  game_.word.CleanSelecteds();
  state.GameEnded = true;

  settle();

  // LostGame sets High from within `settle`, so this test has to come after that call.
  if (state.High) {
    AudioManager::LowPassOn();
  } else {
    AudioManager::GetLowPass(kDead);
  }
  game_.badges->ReturnFlags();
  if (game_.IsClassic()) Data().reports.GetBadgesData(game_.badges->Equipped());
  game_.TilesC.ReturAllTiles();
  Ended.Emit();
}

void MatchEnding::LostGame() {
  const MatchStats& stats = game_.stats;
  game_.result->GetScores();
  if (game_.IsClassic()) {
    // A tie is no record: with a best of 120, a score of 120 leaves High false and 121 sets it.
    game_.state.High = stats.score > Data().results.GetLangBestScore();
    if (game_.state.High) HighScoreSet.Emit(stats.score);
    Data().results.SaveLastSp({.tiles = stats.TilesKill,
                               .traps = stats.TrapsKill,
                               .words = stats.WordsTyped,
                               .score = stats.score,
                               .bestWord = stats.BestWord,
                               .isHighscore = game_.state.High,
                               .creditCard = game_.badgeState.CreditBadge,
                               .paidToContinue = game_.lastChance.paidToContinue});
  } else if (!game_.mode.onChallenge) {
    ++Data().profile.TotalG;
  }

  if (game_.mode.onChallenge) {
    game_.result->ChallengeGameOver();
  } else {
    game_.result->AnimateLostPop(game_.state.High);
  }
  crash::LeaveBreadcrumb("Ended solo game");
}

}  // namespace tavomi
