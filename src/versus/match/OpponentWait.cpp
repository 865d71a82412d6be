/*
 * Shows a waiting notice that removes itself when the bet panel is called or the countdown starts,
 * and reports a lost connection after 15 seconds without either.
 */
#include "versus/match/OpponentWait.h"

#include "board/gameConstructor.h"
#include "engine/base/Log.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kUnnoticedSeconds = 1;
constexpr float kPatience = 15;

}  // namespace

OpponentWait::OpponentWait(gameConstructor& game) {
  Object& notice = GetObject();
  AddSpinner(notice, {0, 120}, 120);
  AddLabel(notice, {0, -30}, {900, 120}, GetText("WaitingOpponent"), type::kHeading);
  notice.alpha = 0;
  // The fade waits a second, so an opponent who is ready quickly causes no flicker.
  tween::Fade(notice, 1, 0.3f).Delay(kUnnoticedSeconds);
  After(kPatience, [] {
    log::Warning("OP lost connection timeout");
    // The loss falls on the own side only if this device is offline itself.
    MultiplayerController::Instance().ConnectionLost(!BackendManager::Instance().connection.IamOnline());
  });

  // The generic parameters let one handler serve both events, whatever arguments they carry.
  const auto end = [&notice](auto...) { notice.Destroy(); };
  MultiplayerController::Instance().events.CallBetPanel.Connect(*this, end);
  game.start.CountdownStarted.Connect(*this, end);
}

}  // namespace tavomi
