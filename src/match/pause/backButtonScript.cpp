/*
 * Funnels each way out of a match through one latch, `pressable_`, which the first exit clears and
 * nothing here sets again, so a second press or key cannot start another. Exits from the result
 * screen and the back key slide the panels away first and load after a delay, while the pause
 * menu's load at once. A multiplayer match ends in `LeaveVersus`; a solo one may hand over to an
 * ad, which then loads the next scene in place of this class.
 */
#include "match/pause/backButtonScript.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Touchable.h"
#include "online/MultiplayerController.h"
#include "online/ports/VersusLobby.h"
#include "store/ads/AdManager.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/Button.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {
namespace {

constexpr float kSlideSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.5f;
/// Until this many solo matches are on record, the result screen belongs to the tutorial.
constexpr int kMatchesAfterTutorial = 2;

}  // namespace

backButtonScript::backButtonScript(gameConstructor& game) : game_(game) {
  game.exit.Connect(*this);
  AndroidBackBtn::SetHandler(*this, [this] {
    if (!game_.interruptions.BackFromAndroidBtn()) AndroidBackBtn::Unblock();
  });
}

backButtonScript& backButtonScript::Of(const gameConstructor& game) {
  return *game.GetObject().Get<backButtonScript>();
}

void backButtonScript::Bind(Button& button, BackButton type) {
  TouchableOf(button.GetObject()).Down.Connect(*this, [](const Pointer&) { AudioManager::AudioTouch(); });
  button.Clicked.Connect(*this, [this, type] { TouchedUp(type); });
}

void backButtonScript::TouchedUp(BackButton type) {
  // The order of the two tests matters: while the result isn't ready, the short-circuit leaves the
  // latch untouched, so a press that came too early is ignored and a later one still works.
  if (!game_.result->ReadyToGo() || !std::exchange(pressable_, false)) return;
  if (type == BackButton::Menu || type == BackButton::Retry) Report(type);
  SlideAway(type);
  CloseMatch();
  After(kLeaveSeconds, [this, type] { type == BackButton::Retry ? RetryGame() : GoBack(false); });
}

void backButtonScript::BackFromAndroidBtn(bool isGameOver) {
  if (!std::exchange(pressable_, false)) return;
  SlideAway(isGameOver ? BackButton::Menu : BackButton::Loadout);
  if (isGameOver) CloseMatch();
  After(kSlideSeconds, [this] { GoBack(true); });
}

void backButtonScript::LeaveFromPause(BackButton type) {
  if (!std::exchange(pressable_, false)) return;
  const MatchMode& mode = game_.mode;
  const bool quits = type == BackButton::Quit;
  Report(type);
  // Quitting counts here, restarting doesn't. The check comes before `CloseMatch`, so that the
  // save there includes what it changes in the progress.
  if (quits && mode.IsClassicSolo() && game_.state.OnMidGame() && !mode.startedOnLastTier)
    Data().progress.CheckForSkillReset();
  CloseMatch();
  // Back to normal speed before the next scene loads, whatever scale the menu left behind.
  Time::SetScale(1);

  if (mode.IsMultiplayer) return LeaveVersus(true);
  Scenes::Get().Load(quits ? "titlescreen" : "singleplayerGame");
}

void backButtonScript::Report(BackButton type) const {
  const bool finished = type == BackButton::Menu || type == BackButton::Retry;
  const bool again = type == BackButton::Retry || type == BackButton::Restart;
  // With one solo match on record, Retry after a classic solo game logs only the tutorial event,
  // as a rematch. With two on record the same press logs `Match_Restarted`, marked as finished.
  if (finished && game_.mode.IsClassicSolo() && Data().profile.TsGames < kMatchesAfterTutorial) {
    AnalyticsManager::LogEvent(
        Event::Interactive_Tuto_9_Game_Over_Action,
        {{EventProperty::Action, again ? ActionType::Rematch : ActionType::Back_To_Menu}});
    return;
  }
  AnalyticsManager::LogEvent(
      again ? Event::Match_Restarted : Event::Match_Quit,
      {{EventProperty::Match_Type, game_.start.ReportedType()}, {EventProperty::Match_Finished, finished}});
}

void backButtonScript::CloseMatch() {
  game_.state.IgnoreDeath = true;
  Data().SaveData();
}

void backButtonScript::SlideAway(BackButton type) {
  game_.hud.SlideAway(kSlideSeconds, Ease::InBack);
  Leaving.Emit(type);
}

void backButtonScript::GoBack(bool byBackKey) {
  AudioManager::LowPassOn();
  if (game_.mode.IsMultiplayer) return LeaveVersus(byBackKey);
  TitleState::Get().FromMenu = false;
  // The back key skips the ad after a solo match, but a challenge ad can still come. When either
  // is shown, loading here as well would load the scene twice.
  if (!ShowInterstitial(true, !byBackKey)) Scenes::Get().Load("titlescreen");
}

void backButtonScript::RetryGame() const {
  AudioManager::LowPassOff();
  if (!ShowInterstitial(false, true)) Scenes::Get().Load("singleplayerGame");
}

// `fromButton` is true from the pause menu and the back key, and false from the result screen's
// buttons.
void backButtonScript::LeaveVersus(bool fromButton) {
  // Before the countdown only the panels' own back buttons count as leaving early.
  if (fromButton ? game_.state.OnMidGame() : !game_.state.GameEnded) LobbyFlags::Get().IleftMidMatch = true;
  MultiplayerController::Instance().LeaveGame(fromButton);
  Scenes::Get().Load("multiplayerSelect");
}

bool backButtonScript::ShowInterstitial(bool toMenu, bool alsoAfterSolo) const {
  AdManager& ads = AdManager::Instance();
  if (game_.mode.onChallenge && Data().challengeAd.ShowChallengeAd()) {
    ads.TryShowChallengeInterstitial(toMenu);
    return true;
  }
  // Reached only when no challenge ad was due. `alsoAfterSolo`, the ad already seen and the
  // removal of ads are tested for this kind alone.
  const bool afterSolo = alsoAfterSolo && game_.IsClassic() && game_.state.GameOver;
  if (!afterSolo || ads.SeenAdThisGameLoop || ads.adsRemoved) return false;
  ads.TryShowInterstitialAfterSoloLoop(toMenu);
  return true;
}

}  // namespace tavomi
