/*
 * Prepares the player's data on first use and then follows the app's life. Instance runs Start
 * once, which settles the language, loads and migrates the data and marks the first session before
 * it listens for scene loads. It also creates an object that outlives scenes, whose Hooks pass the
 * first frame and pauses back here.
 */
#include "core/DataControl.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/Migrations.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"

namespace tavomi {

/// Passes on the calls that the engine makes only to components.
class DataControl::Hooks : public Component {
 public:
  void OnFirstFrame() override { Data().OnFirstFrame(); }
  void OnPause(bool paused) override { Data().OnPause(paused); }
};

DataControl& DataControl::Instance() {
  DataControl& data = Global<DataControl>();
  // The flag is raised before Start runs, so a call to Instance from within Start gets this object
  // and does not start it again.
  if (!std::exchange(data.started_, true)) data.Start();
  return data;
}

void DataControl::AddTavocoins(int amount) {
  profile.AddCoins(amount);
  AnalyticsManager::SetUserProperty(Taxonomy::UserProperty::Cur_Tavocoins, profile.TotalScore);
}

void DataControl::LoseVersusLife() {
  if (purchases.HasSubscription()) return;
  profile.VersusLives = std::max(profile.VersusLives - 1, 0);
  if (profile.VersusLives == 0) AnalyticsManager::LogEvent(Taxonomy::Event::Player_Lost_All_Vs_Lives);
}

void DataControl::OpenPrivacyStatementInBrowser() const {
  Platform& platform = Platform::Get();
  const Settings& settings = platform.settings;
  platform.device.OpenUrl(langVal == LangCode::Spanish ? settings.privacyPageSpanish : settings.privacyPage);
}

void DataControl::Start() {
  ChooseLanguage();
  // LoadData must stay on the left: with the operands swapped, the save file would be read only
  // when the preferences had started blank.
  if (saveFile.LoadData() && Platform::Get().prefs.StartedBlank())
    Prefs::SetInt(pref::kProfileOutlivedPrefs, 1);
  MigrateData(*this);
  MarkFirstSession();

  Scenes& scenes = Scenes::Get();
  curScene = SceneIndex{std::max(scenes.ActiveIndex(), 0)};
  scenes.Loaded.Connect(*this, [this](int index) { OnLevelFinishedLoading(SceneIndex{index}); });

  Object& object = Object::Create("DataControl");
  object.KeepAcrossScenes();
  object.Add<Hooks>();
  log::SetLevel(log::Level::Warning);
}

// The device's locale counts only until a language is stored. A stored number that is no language
// reads as Unset and is replaced in the same way.
void DataControl::ChooseLanguage() {
  langVal = ToLangCode(Prefs::GetInt(pref::kLang, static_cast<int>(LangCode::Unset)));
  if (langVal != LangCode::Unset) return;
  langVal = LanguageOfLocale(Platform::Get().device.Locale());
  Prefs::SetInt(pref::kLang, static_cast<int>(langVal));
}

void DataControl::MarkFirstSession() {
  if (Prefs::HasKey(pref::kIsFirstSession)) return;
  // Where kFirstRun already exists, the session is marked but does not count as the first.
  isFirstSession = !Prefs::HasKey(pref::kFirstRun);
  AnalyticsManager::WillCreateID();
  Prefs::SetInt(pref::kIsFirstSession, 1);
  Prefs::Save();
}

void DataControl::OnFirstFrame() {
  // Runs before Started is emitted, so listeners find the old achievements already converted.
  ConvertOldAchievements(*this);
  Started.Emit();
}

void DataControl::OnLevelFinishedLoading(SceneIndex scene) {
  curScene = scene;
  // Leaves prevScene_ untouched, so a move through Intro is reported as going straight from the
  // scene before it to the one after.
  if (scene == SceneIndex::Intro) return;

  SceneChanged.Emit(std::exchange(prevScene_, scene), scene);
  if (screen.IsTallRatio()) screen.AdjustToTallScreen(scene);
}

void DataControl::OnPause(bool paused) const {
  if (paused) {
    crash::LeaveBreadcrumb("App paused");
    // Saved now because the system may end a paused app without another call.
    Prefs::Save();
  } else {
    crash::LeaveBreadcrumb(curScene == SceneIndex::Intro ? "App started" : "App resumed");
  }
}

}  // namespace tavomi
