#include "core/profile/DataControl.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/Migrations.h"
#include "core/text/FontSwap.h"
#include "core/text/LangManager.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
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

LangCode GetSystemLanguage() { return LanguageOfLocale(Platform::Get().device.Locale()); }

DataControl& DataControl::Instance() {
  DataControl& data = Global<DataControl>();
  if (!std::exchange(data.started_, true)) data.Start();
  return data;
}

void DataControl::AddTavocoins(int amount) {
  profile.AddCoins(amount);
  AnalyticsManager::SetUserProperty(Taxonomy::UserProperty::Cur_Tavocoins, profile.TotalScore);
}

void DataControl::LoseVersusLife() {
  if (purchases.HasSubscription()) return;
  if (profile.VersusLives == kMaxVersusLives) lives.StartLifeRefilling();
  profile.VersusLives = std::max(profile.VersusLives - 1, 0);
  if (profile.VersusLives == 0) AnalyticsManager::LogEvent(Taxonomy::Event::Player_Lost_All_Vs_Lives);
}

void DataControl::ChangeLang(LangCode lang) {
  ChangeLangOnlyVariable(lang);
  LangManager::SetLanguage(lang);
  GenWordList();
  AnalyticsManager::SetUserProperty(UserProperty::Cur_Language, AnalyticsManager::GetLangFromVal(lang));
  AnalyticsManager::SetUserProperty(UserProperty::Solo_Mode_Highscore, results.GetBestScore(ScoreMode::Solo));
}

void DataControl::ChangeLangOnlyVariable(LangCode lang) {
  langVal = lang;
  Prefs::SetInt(pref::kLang, static_cast<int>(lang));
  Prefs::Save();
}

void DataControl::GenWordList() {
  words.Load(langVal);
  const int reached = progress.GetTier();
  if (progress.selectedTier <= 0 || progress.selectedTier > reached) progress.selectedTier = reached;
}

void DataControl::OpenPrivacyStatementInBrowser() const {
  Platform& platform = Platform::Get();
  const Settings& settings = platform.settings;
  platform.device.OpenUrl(langVal == LangCode::Spanish ? settings.privacyPageSpanish : settings.privacyPage);
}

void DataControl::Start() {
  ChooseLanguage();
  LangManager::SetLanguage(langVal);
  if (saveFile.LoadData() && Platform::Get().prefs.StartedBlank())
    Prefs::SetInt(pref::kProfileOutlivedPrefs, 1);
  MigrateData(*this);
  MarkFirstSession();
  serverTime.FirstRequestEnded.Connect(*this, [this] { network.StartNetworkChangeDetection(); });
  serverTime.GetTavomiServerDay();
  screen.SetDeviceRatio(Screen::Aspect());

  Scenes& scenes = Scenes::Get();
  curScene = SceneIndex{std::max(scenes.ActiveIndex(), 0)};
  scenes.Loaded.Connect(*this, [this](int index) { OnLevelFinishedLoading(SceneIndex{index}); });

  Object& object = Object::Create("DataControl");
  object.KeepAcrossScenes();
  object.Add<Hooks>();
  log::SetLevel(log::Level::Warning);
}

void DataControl::ChooseLanguage() {
  langVal = ToLangCode(Prefs::GetInt(pref::kLang, static_cast<int>(LangCode::Unset)));
  if (langVal != LangCode::Unset) return;
  langVal = GetSystemLanguage();
  Prefs::SetInt(pref::kLang, static_cast<int>(langVal));
}

void DataControl::MarkFirstSession() {
  if (Prefs::HasKey(pref::kIsFirstSession)) return;
  isFirstSession = !Prefs::HasKey(pref::kFirstRun);
  AnalyticsManager::WillCreateID();
  Prefs::SetInt(pref::kIsFirstSession, 1);
  Prefs::Save();
}

void DataControl::OnFirstFrame() {
  GenWordList();
  ConvertOldAchievements(*this);
  Started.Emit();
}

void DataControl::OnLevelFinishedLoading(SceneIndex scene) {
  curScene = scene;
  if (scene == SceneIndex::Intro) return;

  words.OnSceneChanged();
  SceneChanged.Emit(std::exchange(prevScene_, scene), scene);
  if (langVal == LangCode::Russian) ChangeAllAssetsFonts(/*toCyrillic=*/true);
  if (screen.IsTallRatio()) screen.AdjustToTallScreen(scene);
}

void DataControl::OnPause(bool paused) const {
  if (paused) {
    crash::LeaveBreadcrumb("App paused");
    Prefs::Save();
  } else {
    crash::LeaveBreadcrumb(curScene == SceneIndex::Intro ? "App started" : "App resumed");
  }
}

}  // namespace tavomi
