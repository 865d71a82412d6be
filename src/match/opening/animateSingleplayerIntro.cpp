/*
 * Opens the match scene. The constructor parks both HUD panels off screen; Open brings the bottom
 * one back after a frame and picks the solo or versus path. Each path either shows the loadout or
 * passes over it, while the top panel waits for the countdown signal. Leaving the scene runs
 * HideAllObjects, which sends the loadout back below the screen.
 */
#include "match/opening/animateSingleplayerIntro.h"

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "match/opening/BadgeTutorial.h"
#include "match/opening/FasterSignHandler.h"
#include "match/pause/backButtonScript.h"
#include "online/MultiplayerController.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "widgets/TextBlobScript.h"

namespace tavomi {
namespace {

/// Takes either panel of the HUD off the tallest screen.
constexpr float kHudTravel = 600;
constexpr float kLoadoutY = 162, kLoadoutBelowY = -2000;
constexpr float kLoadoutDelay = 0.5f;
constexpr Clip kPopupIntro{"loadout/intro"};

// The target counts from where the panel stands at the call, so one call must undo one shift: the
// constructor adds 600 to the top panel and the countdown takes 600 off.
void BounceBy(Object& panel, float distance) {
  tween::MoveY(panel, panel.position.y + distance, 1).With(Ease::OutBounce);
}

}  // namespace

animateSingleplayerIntro::animateSingleplayerIntro(gameConstructor& game, Ref<LoadoutScreen> loadout)
    : game_(game), loadout_(loadout) {
  game.hud.top.position.y += kHudTravel;
  game.hud.bottom.position.y -= kHudTravel;
  game.start.CountdownStarted.Connect(*this, [this] {
    BounceBy(game_.hud.top, -kHudTravel);
    game_.hud.Blob.ForceHide();
  });
  MultiplayerController::Instance().events.DoneSelectingVersusBadges.Connect(
      *this, [this](bool willSkip) { DoneSelectingVersusBadges(willSkip); });
  backButtonScript::Of(game).Leaving.Connect(*this, [this](BackButton) { HideAllObjects(); });

  auto& fasterSign = game.hud.stage.AddChild("FasterSign", {0, 560}).Add<FasterSignHandler>();
  game.ending.Ended.Connect(fasterSign, [&fasterSign] { fasterSign.FasterSignal(false); });
}

Routine animateSingleplayerIntro::Open() {
  crash::LeaveBreadcrumb("Started game scene");
  co_await NextFrame();
  BounceBy(game_.hud.bottom, kHudTravel);
  // If DoneB is already set after that frame, neither path runs.
  if (!game_.state.DoneB) game_.mode.IsMultiplayer ? OpenVersus() : OpenSolo();
}

void animateSingleplayerIntro::OpenSolo() {
  // With no stored stage the fallback applies, so a classic match then starts without the loadout.
  const int stage = Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen);
  if (!game_.IsClassic() || stage == pref::kStageSlidesSeen) {
    if (game_.IsClassic()) crash::LeaveBreadcrumb("Started tutorial first state");
    return loadout_->doneSelectingNoBadge();
  }

  BringLoadoutIn();
  // kStageFirstMatchFinished goes on to the lesson; other stages that get this far see the plain
  // loadout.
  if (stage != pref::kStageFirstMatchFinished) return loadout_->CheckIfGiftableBadge();

  const BuildScope scope;
  tutorial_ =
      loadout_->Panel().Parent()->AddChild("BadgeTutorial").Stretch().Add<BadgeTutorial>(game_, *loadout_);
  crash::LeaveBreadcrumb("Started tutorial second state");
}

void animateSingleplayerIntro::OpenVersus() {
  MultiplayerController& versus = MultiplayerController::Instance();
  // With no badges to pick, ready goes out at once.
  if (!HasBadges(versus.gameVariation)) return versus.SendReadyMessage(Data().profile.TotalScore, {});
  BringLoadoutIn();
  loadout_->StartVersusCountdown();
}

void animateSingleplayerIntro::BringLoadoutIn() {
  Object& panel = loadout_->Panel();
  panel.position.y = kLoadoutBelowY;
  panel.SetActive(true);
  tween::MoveY(panel, kLoadoutY, 0.7f).With(Ease::OutBack).Delay(kLoadoutDelay).OnStart([] {
    AudioManager::PlayEffect2(kPopupIntro);
  });
}

void animateSingleplayerIntro::DoneSelectingVersusBadges(bool willSkip) const {
  if (loadout_) willSkip ? loadout_->doneSelectingNoBadge() : loadout_->doneSelecting();
}

void animateSingleplayerIntro::HideAllObjects() {
  game_.hud.Blob.ForceHide();
  if (tutorial_) tutorial_->HideAllObjects();
  if (!loadout_) return;
  loadout_->EndChoice();
  // The entry tween may still be in its 0.5 second delay, and would otherwise pull the panel back
  // up to 162.
  tween::Cancel(loadout_->Panel());
  tween::MoveY(loadout_->Panel(), kLoadoutBelowY, 0.4f).With(Ease::InBack);
}

}  // namespace tavomi
