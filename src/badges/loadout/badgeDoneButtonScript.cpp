/*
 * Takes the player from the loadout into the match. The done button leads to the versus
 * confirmation, a lesson's reminder or a solo start, and the ways to start share one latch, so a
 * later one does nothing. When the match countdown starts, the panel leaves if it has not already,
 * and in versus the opponent's badges follow a second later.
 */
#include "badges/loadout/badgeDoneButtonScript.h"

#include "badges/BadgeBar.h"
#include "badges/cards/MoreBadgeInfoHandler.h"
#include "badges/loadout/BadgeManager.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "online/MultiplayerController.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kGoneY = 1950;
constexpr float kTopPanelSeconds = 1;

bool TeachesBadges(BlobState state) {
  // Relies on the order of the enum: every state from Badges to EquipWildcard counts as part of
  // the lesson.
  return state >= BlobState::Badges && state <= BlobState::EquipWildcard;
}

void ShowBet(Object& top, int bet) {
  Object& chip = AddBox(top, {800, 20}, {250, 84}, palette::kWell, kFullyRound).GetObject();
  AddCoinAmount(chip, {}, {220, 80}, bet, type::kValue);
  tween::MoveX(chip, 360, 0.3f).With(Ease::OutCubic);
}

}  // namespace

badgeDoneButtonScript::badgeDoneButtonScript(BadgeManager& manager, Object& blocker)
    : versus(manager), manager_(manager), blocker_(blocker) {
  manager.panel.done.OnClick([this] { DoneBtnPressed(); });
  manager.game.start.CountdownStarted.Connect(*this, [this] { OnCountdownStarted(); });
}

void badgeDoneButtonScript::DoneBtnPressed() {
  if (manager_.unlockPopup.IsShowing()) return;
  AudioManager::AudioTouch();
  if (manager_.game.mode.IsMultiplayer) {
    versus.Confirm();
  } else if (TeachesBadges(manager_.blob.GetBlobState())) {
    // During the lesson the button only makes the blob pop, and the loadout stays open.
    manager_.blob.PopScale();
  } else {
    doneSelecting();
  }
}

void badgeDoneButtonScript::doneSelecting() {
  if (std::exchange(doneWithDone_, true)) return;
  if (manager_.boost.WillShowBoostPanelAtSoloStart()) {
    // The game is not started here: the boost panel opens once this one has slid away.
    HideBadgesPanel(true);
  } else {
    manager_.game.start.StartGame();
  }
}

void badgeDoneButtonScript::doneSelectingNoBadge() {
  if (std::exchange(doneWithDone_, true)) return;
  manager_.bar.HideLockedSlots(true);
  manager_.game.start.StartGame();
}

void badgeDoneButtonScript::DoneBet(int bet) {
  if (std::exchange(doneWithDone_, true)) return;
  bet_ = bet;
  manager_.game.start.StartGame();
}

void badgeDoneButtonScript::HideBadgesPanel(bool thenOfferBoost) {
  // Has its own latch, apart from that of the start, because the panel can leave for the bet while
  // the match is still to be started.
  if (std::exchange(panelLeft_, true)) return;
  // Cancels the countdown and both time-outs, which could otherwise report a lost connection later
  // on.
  versus.Stop();
  EndChoice();
  After(0.1f, AudioManager::PopupOut);

  Object& panel = manager_.panel.group;
  tween::Cancel(panel);
  tween::MoveY(panel, kGoneY, 0.5f).With(Ease::InBack).Then([this, &panel, thenOfferBoost] {
    panel.SetActive(false);
    if (thenOfferBoost) manager_.boost.BoostPanelAfterBadges();
  });
}

// May run twice, first when versus locks the choice and again when the panel leaves, so each step
// has to bear repeating.
void badgeDoneButtonScript::EndChoice() {
  choiceIsOver_ = true;
  blocker_.SetActive(true);
  if (manager_.blob.GetBlobState() == BlobState::Slots) manager_.blob.ForceHide();
  manager_.unlockPopup.DissmissBadgesBack(true);
  manager_.boost.DismissAdPanel();
  manager_.BadgeInfo.ForceDismiss();
}

void badgeDoneButtonScript::OnCountdownStarted() {
  // Also shuts the other ways in when the start came from elsewhere.
  doneWithDone_ = true;
  HideBadgesPanel();
  if (manager_.game.mode.IsMultiplayer) After(kTopPanelSeconds, [this] { ShowOpponent(); });
}

void badgeDoneButtonScript::ShowOpponent() const {
  manager_.bar.PutOpBadges(MultiplayerController::Instance().opponent.opBadges);
  // A bet of 0 means that no stake was set, so no chip slides in.
  if (bet_ != 0) ShowBet(manager_.game.hud.top, bet_);
  PeekIn.Emit();
}

}  // namespace tavomi
