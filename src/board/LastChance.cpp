/*
 * Opens the offer to continue, stops time, and turns the answer into a fresh board or the end of
 * the match. OnContinuePanel is the shared flag: PayToContinue raises it, Reset lowers it when the
 * board is ready, and UntilClosed waits on it or on GameOver. Both answers set the time scale back
 * to 1.
 */
#include "board/LastChance.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"

namespace tavomi {
namespace {

void ReportAnswer(ActionType action) {
  const bool firstMatch = Data().profile.TsGames <= 0;
  AnalyticsManager::LogEvent(
      firstMatch ? Event::Interactive_Tuto_7_Last_Chance_Action : Event::Last_Chance_Panel_Action,
      {{EventProperty::Action, action}});
}

}  // namespace

void LastChance::PayToContinue() {
  if (game_.IsClassic()) ShownRevive = true;
  game_.mode.OnContinuePanel = true;
  // An offer that does not open counts as a refusal, and the match goes straight to its end.
  if (!game_.offer->LastChancePanel()) return ContinueGame(ContinueChoice::Refused);
  if (game_.state.GameOver) return;
  Time::SetScale(0);
  game_.state.Paused = true;
}

void LastChance::ContinueGame(ContinueChoice selected) {
  if (selected == ContinueChoice::Paid) {
    paidToContinue = true;
    ReportAnswer(ActionType::Pay_Tavocoins);
    ResetBoard(0);
  } else {
    // An ad has already been reported as the answer, so a refusal after it is not logged as well.
    if (!secondChanceAdSeen_) ReportAnswer(ActionType::Dismiss);
    game_.ending.HandleGameOver();
  }
  Time::SetScale(1);
}

void LastChance::ContinueAfterAd(bool finished) {
  secondChanceAdSeen_ = true;
  ReportAnswer(ActionType::Watch_Ad);
  if (finished) {
    ResetBoard(0);
  } else {
    game_.ending.HandleGameOver();
  }
  Time::SetScale(1);
}

Routine LastChance::UntilClosed() const {
  while (game_.mode.OnContinuePanel && !game_.state.GameOver) co_await NextFrame();
}

Routine LastChance::Reset(float delay) {
  game_.danger.Reset();
  if (game_.mode.onChallenge) {
    game_.challenge->Continue();
  } else {
    co_await ReplaceBoard(delay);
  }
  game_.state.ResetingBoard = game_.mode.OnContinuePanel = game_.state.Paused = false;
}

Routine LastChance::ReplaceBoard(float delay) {
  MatchState& state = game_.state;
  Object& floor = game_.hud.field.plane01;
  // While this is set the spawner skips its drops and punishing lines are discarded. The opening
  // lines are not punishing and still pass.
  state.ResetingBoard = true;
  if (delay > 0) co_await Seconds(delay);

  floor.SetActive(false);
  game_.TilesC.ResetAllTiles();
  game_.traps.ClearBoard();
  state.NumOfVocals = state.SpyActive = 0;
  game_.magnet.Gone();
  game_.word.CleanSelecteds();
  game_.danger.Reset();

  co_await Seconds(0.2f);
  AudioManager::PlayEffect2(Countdown::kFinalCount);
  co_await Seconds(1.1f);
  game_.lines.InitialLines();
  co_await Seconds(0.3f);
  // The floor has been away for 0.2 + 1.1 + 0.3 = 1.6 seconds. The first opening line is due 0.15
  // seconds after InitialLines, so it may already be falling.
  floor.SetActive(true);
}

}  // namespace tavomi
