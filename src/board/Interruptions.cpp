/*
 * Turns the back key, lost focus and backgrounding into closing a panel, pausing or leaving,
 * according to the state of the match. Once Leave has run, backingAndroid_ stays set and further
 * presses are swallowed.
 */
#include "board/Interruptions.h"

#include "board/gameConstructor.h"
#include "engine/scene/Scenes.h"

namespace tavomi {

bool Interruptions::BackFromAndroidBtn() {
  const MatchState& state = game_.state;
  if (backingAndroid_) return true;

  if (!state.DoneB) {
    const bool stays = game_.badges->CloseTopPanel() || (game_.mode.IsMultiplayer && game_.versus->Betting());
    if (!stays) Leave(false);
  } else if (!state.GameHasStarted) {
    // The countdown cannot be interrupted.
  } else if (state.GameOver && game_.result->ReadyToGo()) {
    // Leaderboards that were open use up this press, and only the next one leaves.
    if (!game_.result->HideLeaderboards()) Leave(true);
  } else if (game_.mode.OnContinuePanel) {
    game_.offer->DismissAdPanel();
  } else {
    game_.pauseMenu->AndroidBtnPause();
  }
  return backingAndroid_;
}

void Interruptions::Leave(bool isGameOver) {
  backingAndroid_ = true;
  game_.exit->BackFromAndroidBtn(isGameOver);
}

void Interruptions::OnPause(bool paused) {
  // A solo match opens its menu on the way back. A multiplayer match is left on the way out, and
  // returning loads the selection scene half a second later unless the game is over.
  if (!game_.mode.IsMultiplayer) {
    if (!paused) OpenPauseMenu(false);
  } else if (paused) {
    game_.versus->LeaveForBackground();
  } else if (!game_.state.GameOver) {
    After(0.5f, [] { Scenes::Get().Load("multiplayerSelect"); });
  }
}

void Interruptions::OnFocus(bool focused) {
  if (!focused && !game_.mode.IsMultiplayer) OpenPauseMenu(true);
}

void Interruptions::OpenPauseMenu(bool withAnim) {
  if (!game_.state.OnMidGame() || game_.mode.OnContinuePanel || game_.state.OnAnyTuto()) return;
  game_.pauseMenu->ReturnToForegroundPause(withAnim);
}

}  // namespace tavomi
