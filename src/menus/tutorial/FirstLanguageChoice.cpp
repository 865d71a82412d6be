/*
 * Shows the language panel and takes one choice at a time through canChange_. A language that is
 * already downloaded leads straight to Restart; another is downloaded first, and gets there only
 * on success. Restart stores that a language was chosen, switches to it, waits for its words and
 * loads the tutorial scene anew.
 */
#include "menus/tutorial/FirstLanguageChoice.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/scene/Scenes.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"
#include "widgets/language/LangSelectScript.h"

namespace tavomi {

FirstLanguageChoice::FirstLanguageChoice() : panel_(AddLanguagePanel(GetObject(), /*onMenu=*/false)) {
  panel_.GetObject().alpha = 0;
  panel_.GetObject().touchable = false;
  panel_.LanguageChosen.Connect(*this, [this](LangCode lang) { ChangeLangBtn(lang); });
}

void FirstLanguageChoice::OnFirstFrame() {
  AnalyticsManager::LogEvent(Event::Language_Selection_Panel_Open);
  // Touches count only once the panel is fully visible, 0.5 + 0.2 = 0.7 seconds after the first
  // frame.
  tween::Fade(panel_.GetObject(), 1, 0.2f).Delay(0.5f).Then([this] {
    panel_.GetObject().touchable = canChange_ = true;
  });
}

void FirstLanguageChoice::ChangeLangBtn(LangCode lang) {
  // Shuts the gate in the same step as testing it, so a second tap can't start another download or
  // restart.
  if (!std::exchange(canChange_, false)) return;
  AudioManager::AudioTouch();
  if (Data().words.IsDownloaded(lang)) {
    panel_.ChangeLangState(lang, LangState::Chosen);
    Run(Restart(lang));
  } else {
    panel_.ChangeLangState(lang, LangState::Pending);
    Data().words.StartBundleDownload(
        lang, {*this, [this, lang](bool success) { BundleDownloadResult(lang, success); }});
  }
}

void FirstLanguageChoice::BundleDownloadResult(LangCode lang, bool success) {
  panel_.ChangeLangState(lang, success ? LangState::Downloaded : LangState::Failed);
  // After a failure the player may choose again; after a success the gate stays shut while Restart
  // runs.
  canChange_ = !success;
  if (success) Run(Restart(lang));
}

Routine FirstLanguageChoice::Restart(LangCode lang) {
  constexpr float kPoll = 0.3f;
  co_await Seconds(0.25f);
  AddSpinner(GetObject(), {});
  tween::Fade(panel_.GetObject(), 0, 0.2f);
  co_await Seconds(0.25f);

  // BuildTutorialScene reads this value: while it is 0, loading the scene would bring up this
  // choice again.
  Prefs::SetInt(pref::kTutoLang, 1);
  Prefs::Save();
  Data().ChangeLang(lang);
  co_await NextFrame();
  while (Data().words.LoadingWords()) co_await Seconds(kPoll);
  co_await Seconds(kPoll);
  Scenes::Get().Load("Tutorial");
}

}  // namespace tavomi
