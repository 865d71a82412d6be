/*
 * Turns button codes and back requests into section slides, panels and scene changes. A press
 * arrives in BtnSelected and a back in BackOnMainMenu, and both must take the lock first, so input
 * during a slide is dropped. A slide into a section or an opened panel gives the lock back, while
 * leaving for another scene keeps it taken. On a back the panels are asked first, then the
 * section, and only the main section with nothing open leads to quitting.
 */
#include "menus/main/MainMenuHandler.h"

#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/Engine.h"
#include "menus/main/MenuDestinations.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr Clip kWelcome{"menu/welcome"};

}  // namespace

void BuildMainMenuScene() {
  Object& canvas = CreateScreen();
  AddRays(628);
  persistentTitle::Ensure();
  canvas.Add<MainMenuHandler>();
}

// Members are built in the header's order: the daily button wraps one that the sections made, and
// the panels take the daily button, so they come last. The callbacks handed to the sections
// already name panels_, so they must not run before it is built.
MainMenuHandler::MainMenuHandler()
    : menu_(GetObject().AddChild("Menu").Stretch()),
      popups_(GetObject().AddChild("Popups").Stretch()),
      sections_(menu_, lock_,
                {.selected = selected_,
                 .zenInfo = [this] { panels_.MoreInfoZen(); },
                 .challengeInfo = [this](BtnCode code) { panels_.MoreInfoChallenge(code); },
                 .slideCorners = [this](bool in, float delay) { panels_.SlideButtons(in, delay); }}),
      daily_(sections_.DailyButton(), [this] { sections_.ShowDailyButtonAtRest(); }),
      panels_(menu_, popups_, lock_, daily_) {
  panels_.CreditsPressed().Connect(*this, [this] { Run(ChangeSceneNow(BtnCode::About, GetObject())); });
  TitleState::Get().onReturn = {*this, [this](bool) {
                                  BackOnMainMenu(false);
                                  return PageExit::Staying();
                                }};
  AndroidBackBtn::SetHandler(*this, [this] {
    BackOnMainMenu(true);
    AndroidBackBtn::UnblockAfter();
  });
}

void MainMenuHandler::OnFirstFrame() {
  AudioManager::PlayEffect2(kWelcome);
  daily_.Start();
  crash::LeaveBreadcrumb("Started menu scene");

  // The exchange clears the flag as it reads it, so only the first menu after a challenge match
  // opens on the challenges.
  if (std::exchange(MatchMode::Current().onChallenge, false)) return sections_.ReturnToChallenges();
  sections_.SlideInMain(TitleState::Get().FromMenu ? 0 : 0.6f, [this] { StartFinished(); });
}

void MainMenuHandler::StartFinished() {
  // With no word list the lock is not given back here; the language panel opens with it still
  // taken.
  if (Data().words.WordListFailedToLoad()) return panels_.OpenCorruptedLanguage();
  lock_.InteractOn();
}

void MainMenuHandler::OnPause(bool paused) {
  if (!paused) After(0.3f, [this] { daily_.Resume(); });
}

void MainMenuHandler::BtnSelected(BtnCode code) {
  using enum BtnCode;
  if (!lock_.Take()) return;
  sections_.Hint().ForceHide();

  if (code == SoloTuto || code == VsTuto) {
    AnalyticsManager::LogEvent(Event::Menu_Tutorial_Open,
                               {{EventProperty::Tutorial_Type, code == SoloTuto ? "Solo" : "Versus"}});
  }
  // The range test needs the six trap codes to stay adjacent in the enum, from IceTuto to
  // BombTuto.
  if (code >= IceTuto && code <= BombTuto) return panels_.CallTrapInfo(code);
  switch (code) {
    case Play: return sections_.GoToSection(Section::Solo);
    case Tutorials: return sections_.GoToSection(Section::Tutorials);
    case TrapsTuto: return sections_.GoToSection(Section::Traps);
    case Challenges:
      AudioManager::AudioTouch();
      AnalyticsManager::LogEvent(Event::Challenge_Menu_Open);
      return sections_.GoToSection(Section::Challenges);
    case About: return panels_.ShowAbout();
    case DailyReward: return panels_.OpenDailyReward();
    default: return Leave(code);
  }
}

void MainMenuHandler::BackOnMainMenu(bool fromBackBtn) {
  if (!lock_.Take()) return;
  sections_.Hint().ForceHide();
  if (panels_.BackFromPanel(fromBackBtn)) return;

  if (sections_.Current() != Section::Main) return sections_.GoBack();
  if (fromBackBtn) return Engine::Get().RequestQuit();
  // A tap on the title in the main section moves nothing. It only draws a new phrase for the
  // banner.
  sections_.AnnounceSection(Section::Main);
  lock_.InteractOn(0.5f);
}

void MainMenuHandler::Leave(BtnCode toScene) {
  // The title stays for the pages that it leads back from.
  const bool toVersusTutorial = toScene == BtnCode::Versus && !Prefs::HasKey(pref::kVsTuto);
  // From the main section the tiles leave only for a first versus, which opens its tutorial.
  if (sections_.Current() != Section::Main || toVersusTutorial) persistentTitle::Ensure().AnimOutTitleTiles();
  sections_.Leave([this, toScene] { Run(ChangeSceneNow(toScene, GetObject())); });
}

}  // namespace tavomi
