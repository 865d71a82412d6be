/*
 * Takes the player from the menu to the scene behind a button. Plain pages load directly, while
 * the solo modes and challenges go through GoToGame, which shows the loading screen and holds the
 * scene back until the words are ready. The preference for the versus tutorial decides where
 * Versus leads.
 */
#include "menus/main/MenuDestinations.h"

#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "engine/scene/Scenes.h"
#include "menus/panels/ChompLoading.h"
#include "platform/Prefs.h"
#include "versus/tutorial/VsTutoStage.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi {
namespace {

/// Long enough to read the tip.
constexpr float kShortestLoad = 3;

/// In the order of their buttons.
constexpr ChallengeType kChallenges[] = {ChallengeType::TavomiSays, ChallengeType::TavomiSaysOnlyWords,
                                         ChallengeType::WordList, ChallengeType::NoRepeatFixedLetters,
                                         ChallengeType::BombChallenge};

Routine GoToGame(Ref<Object> canvas, GameModeKind kind, ChallengeType challenge = ChallengeType::None) {
  constexpr float kPoll = 0.2f;
  MatchMode::Current().ChooseSolo(kind, challenge);
  ChompLoading::StartLoad(*canvas);

  float loadTime = 0;
  // Time is counted in polls of 0.2 seconds. Five polls make 1 second, so 2 more are waited below;
  // sixteen make 3.2, and the game starts at once.
  for (; Data().words.IsBusy(); loadTime += kPoll) co_await Seconds(kPoll);
  Scenes::Get().LoadHeld("singleplayerGame");
  if (loadTime < kShortestLoad) co_await Seconds(kShortestLoad - loadTime);
  Scenes::Get().ActivateHeld();
}

}  // namespace

Routine ChangeSceneNow(BtnCode toScene, Ref<Object> canvas) {
  using enum BtnCode;
  AndroidBackBtn::Block();
  Scenes& scenes = Scenes::Get();
  switch (toScene) {
    case Solo: co_await GoToGame(canvas, GameModeKind::Classic); break;
    case Zen: co_await GoToGame(canvas, GameModeKind::Zen); break;
    case Scores: scenes.Load("scores"); break;
    case Settings: scenes.Load("settings"); break;
    case Store: scenes.Load("Store"); break;
    case About: scenes.Load("about"); break;
    case Versus: {
      co_await Seconds(0.2f);
      const bool seen = Prefs::HasKey(pref::kVsTuto);
      // The key's presence alone counts as seen, so a tutorial opened from the tutorials section
      // also opens the way to the match selection.
      if (seen) Prefs::SetInt(pref::kVsTuto, kVsTutoSeen);
      scenes.Load(seen ? "multiplayerSelect" : "VsTutorial");
      break;
    }
    case SoloTuto:
    case VsTuto:
      if (toScene == VsTuto) Prefs::SetInt(pref::kVsTuto, kVsTutoReplayed);
      co_await Seconds(0.4f);
      scenes.Load(toScene == VsTuto ? "VsTutorial" : "Tutorial");
      break;
    // Only challenge codes may get here, since the distance from TavomiSays indexes the table
    // unchecked: TavomiSays itself gives entry 0.
    default: co_await GoToGame(canvas, GameModeKind::Zen, kChallenges[IndexFrom(TavomiSays, toScene)]);
  }
}

}  // namespace tavomi
