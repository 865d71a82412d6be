/*
 * Runs the versus choice from the countdown through the ready message to the wait for the
 * opponent. Confirming locks the panel and sends at once; otherwise the countdown locks it at
 * three and sends once it passes zero. StartCountdown has to come first, since it creates the
 * number that the ticks roll.
 */
#include "badges/loadout/VersusReady.h"

#include "badges/loadout/BadgeManager.h"
#include "badges/loadout/RollingNumber.h"
#include "engine/base/Log.h"
#include "online/MultiplayerController.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kSecondsToChoose = 30;
constexpr int kLockAt = 3;
constexpr float kPatience = 12;
constexpr float kAutomaticPatience = 10;

constexpr std::string_view kCountDown = "CountDown";
constexpr std::string_view kSendTimeout = "SendReadyMsjTimeout";

}  // namespace

void VersusReady::StartCountdown() {
  timeLeft_ = kSecondsToChoose;
  number_ = &manager_.panel.group.AddChild("Countdown", {361, 570}, {140, 84}).Add<RollingNumber>(timeLeft_);
  Every(kCountDown, 2, 1, [this] { CountDown(); });
}

void VersusReady::Confirm() {
  confirmed_ = true;
  Lock(GetText("Waiting"));
  Confirmed.Emit();
  SendReady(kPatience);
}

void VersusReady::CountDown() {
  // The tick from 0 to -1 sends the loadout if the player has not confirmed. The next one finds -1
  // and goes over to the wait.
  if (timeLeft_ < 0) return WaitForOpponent();
  if (--timeLeft_ >= 0) number_->RollTo(timeLeft_);
  // A confirmed player still sees the number run down, but is not locked or sent a second time.
  if (confirmed_) return;
  if (timeLeft_ == kLockAt) Lock(GetText("BetTimeUpBtn"));
  if (timeLeft_ < 0) SendReady(kAutomaticPatience);
}

void VersusReady::Lock(std::string doneText) {
  manager_.panel.done.SetText(std::move(doneText)).SetInteractable(false);
  manager_.panel.KillBoostBtn();
  manager_.done.EndChoice();
}

void VersusReady::SendReady(float patience) {
  After(kSendTimeout, patience, [] {
    log::Warning("Send ready msj timeout");
    MultiplayerController::Instance().ConnectionLost(true);
  });
  const Loadout& loadout = manager_.loadout;
  MultiplayerController::Instance().SendReadyMessage(loadout.PointsToSpend(), loadout.BadgesList(),
                                                     {*this, [this] { Cancel(kSendTimeout); }});
}

void VersusReady::WaitForOpponent() {
  Cancel(kCountDown);
  After(kPatience, [] {
    // Looked up only when the time is over, so an opponent who became ready meanwhile ends the
    // wait quietly.
    if (MultiplayerController::Instance().OpponentReady) return;
    log::Warning("OP lost connection timeout");
    MultiplayerController::Instance().ConnectionLost(false);
  });
}

}  // namespace tavomi
