#pragma once

#include "board/DangerWatch.h"
#include "board/DifficultyDirector.h"
#include "board/FormedWord.h"
#include "board/Interruptions.h"
#include "board/LastChance.h"
#include "board/LetterSpawner.h"
#include "board/LineDropper.h"
#include "board/LongWordFeedback.h"
#include "board/MagnetHold.h"
#include "board/MatchEnding.h"
#include "board/MatchStart.h"
#include "board/MatchState.h"
#include "board/Strikes.h"
#include "board/TilesController.h"
#include "board/WordCheck.h"
#include "board/flow/MatchClock.h"
#include "board/hud/MatchHud.h"
#include "board/hud/ScreenEffects.h"
#include "board/ports/BadgeRules.h"
#include "board/ports/ChallengeRules.h"
#include "board/ports/MatchScreens.h"
#include "board/ports/TutorialRules.h"
#include "board/ports/VersusRules.h"
#include "board/rules/Geometry.h"
#include "board/rules/spawnProbability.h"
#include "board/selectedController.h"
#include "core/MatchMode.h"

namespace tavomi {

/// One match of any kind: the state that its parts share, and the parts, which reach each other through it.
///
/// A feature of a folder above is a component that takes the match in its constructor, builds its
/// panels under `hud`, and connects itself to a port and to the signals of `start`, `wordCheck` and
/// `ending`. Its first frame comes after the match's own.
class gameConstructor : public Component {
 public:
  /// Builds the camera, the board and the HUD, for the kind of match that `MatchMode` names.
  static gameConstructor& Create();
  /// The running match, in the match scene.
  static gameConstructor* Current();

  explicit gameConstructor(Camera& camera);

  /// With tiers, traps and records: solo or versus, as against zen and the challenges.
  bool IsClassic() const { return mode.GameMode == GameModeKind::Classic; }

  /// Takes the board, the pause menu and the back key away from the player, or gives them back.
  void LockInput(bool locked);

  void OnFirstFrame() override;

  MatchMode& mode;
  MatchState state;
  MatchStats stats;
  BadgeState badgeState;
  TrapCensus traps;
  MatchClock clock;
  FormedWord word;
  spawnProbability SpawnProb;

  Port<TrapRules> trapRules;
  Port<BadgeRules> badges;
  Port<ChallengeRules> challenge;
  Port<TutorialRules> tutorial;
  Port<VersusRules> versus;
  Port<PauseMenu> pauseMenu;
  Port<MatchExit> exit;
  Port<LastChanceOffer> offer;
  Port<ResultScreen> result;

 private:
  AudioSource& deathSound_;
  AudioSource& lengthDrum_;

 public:
  MatchHud hud;
  ScreenEffects effects;
  TilesController TilesC;
  selectedController SelectedC;
  WordCheck wordCheck{*this};
  LongWordFeedback longWord{*this, lengthDrum_};
  LetterSpawner spawner{*this};
  MagnetHold magnet;
  LineDropper lines{*this};
  DifficultyDirector difficulty{*this};
  MatchStart start{*this};
  Strikes strikes{*this};
  DangerWatch danger{*this, deathSound_};
  LastChance lastChance{*this};
  MatchEnding ending{*this};
  Interruptions& interruptions;

 private:
  void OnMute(bool mute);
};

}  // namespace tavomi
