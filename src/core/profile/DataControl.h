#pragma once

#include "core/Language.h"
#include "core/SceneIndex.h"
#include "core/ScreenFit.h"
#include "core/network/NetworkWatch.h"
#include "core/network/OperationTimeout.h"
#include "core/profile/Lives.h"
#include "core/profile/MatchReports.h"
#include "core/profile/MatchResults.h"
#include "core/profile/Progression.h"
#include "core/profile/Purchases.h"
#include "core/profile/SaveFile.h"
#include "core/profile/TavomiData.h"
#include "core/profile/TrapRecords.h"
#include "core/time/ChallengeAdCooldown.h"
#include "core/time/Gifts.h"
#include "core/time/QuitterPenalty.h"
#include "core/time/ServerTime.h"
#include "core/words/Suggestions.h"
#include "core/words/WordLists.h"
#include "engine/time/Actor.h"

namespace tavomi {

/// All that the player has earned and that scenes hand to one another, for the life of the process.
/// Reach it as `Data()`: `Data().profile.TsGames`, `Data().progress.GetTier()`, `Data().AddTavocoins(-20)`.
///
/// The profile reaches the disk only through SaveData, which whoever changes it calls.
class DataControl : public Actor {
 public:
  /// The first call starts it: it loads the profile and the texts, and the words in the frames that follow.
  /// It needs a Platform.
  static DataControl& Instance();

  /// The records of the current language, English included. Do not keep the reference.
  LangScoreData& CurLangScores() { return profile.ScoresOf(langVal); }

  /// Credits coins, or charges them when negative. Does not save.
  void AddTavocoins(int amount);
  void SaveData() { saveFile.SaveData(); }

  /// Whether a versus match may be started.
  bool UserHasLives() const { return purchases.HasSubscription() || profile.VersusLives > 0; }
  /// The price of a versus match that was lost or left. Subscribers do not pay it.
  void LoseVersusLife();

  /// Whether the player counts as a quitter, for good or by a running penalty.
  bool UserIsChicken(bool ignoreTempChicken) {
    return IsChicken || (!ignoreTempChicken && quitter.IsTempChicken());
  }

  /// Switches texts, records and tier at once. The words follow: wait while `words.IsBusy()`.
  void ChangeLang(LangCode lang);
  /// Stores the language and loads nothing.
  void ChangeLangOnlyVariable(LangCode lang);

  void OpenPrivacyStatementInBrowser() const;

  LangCode langVal = LangCode::Unset;
  SceneIndex curScene = SceneIndex::Intro;
  /// This run is the installation's first.
  bool isFirstSession = false;
  /// The lasting mark of a quitter, as of the start of this run.
  bool IsChicken = false;

  TavomiData profile;
  SaveFile saveFile{*this};
  Progression progress{*this};
  MatchResults results{*this};
  TrapRecords traps{*this};
  Purchases purchases{*this};
  MatchReports reports{profile};
  ScreenFit screen;

  WordLists words;
  Suggestions suggestions{words};

  ServerTime serverTime;
  Lives lives{*this};
  Gifts gifts{serverTime, purchases.FreeBadgeTypes};
  QuitterPenalty quitter{serverTime};
  ChallengeAdCooldown challengeAd;
  NetworkWatch network;
  OperationTimeout timeout;

  /// At the end of the first frame's set-up: the time to start the online services.
  Signal<> Started;
  /// With the scene left and the scene entered, before the latter's first frame; not for the intro.
  /// What outlives scenes drops here whatever it held for the old one.
  Signal<SceneIndex, SceneIndex> SceneChanged;

 private:
  class Hooks;

  void Start();
  void ChooseLanguage();
  void MarkFirstSession();
  void GenWordList();
  void OnFirstFrame();
  void OnLevelFinishedLoading(SceneIndex scene);
  void OnPause(bool paused) const;

  bool started_ = false;
  SceneIndex prevScene_ = SceneIndex::Intro;
};

/// The game's language for the device's own; English for one that the game lacks.
LangCode GetSystemLanguage();

inline DataControl& Data() { return DataControl::Instance(); }

}  // namespace tavomi
