/*
 * Tests the language panel together with a host that answers its choices. A tap on a row makes the
 * panel report a language, the host replies through ChangeLangState, and the looks of the rows,
 * the failure notice and the sent events show the outcome. The chosen list records what reached
 * the host, so a tap the panel swallowed is missing from it.
 */
#include "core/profile/ProfileFixture.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "widgets/Widgets.h"
#include "widgets/language/LangSelectScript.h"
#include "widgets/language/LanguageButton.h"

namespace tavomi {
namespace {

using Look = LanguageButton::Look;
using testing::ElementsAre;

/// The panel with a host that answers as the menu and the tutorial do.
struct LanguagePanelTest : test::ProfileFixture {
  LangSelectScript& Open(bool onMenu) {
    LangSelectScript& panel = AddLanguagePanel(CreateScreen(), onMenu);
    panel.LanguageChosen.Connect(listener, [&](LangCode lang) {
      chosen.push_back(lang);
      // A downloaded language is accepted at once. Any other goes through Pending to Failed within
      // the same call, so the tests need no network and no waiting for a download.
      if (Data().words.IsDownloaded(lang)) return panel.ChangeLangState(lang, LangState::Chosen);
      panel.ChangeLangState(lang, LangState::Pending);
      panel.ChangeLangState(lang, LangState::Failed);
    });
    engine->Step(0.1f);
    return panel;
  }

  void Tap(std::string_view name) {
    const Object* control = World::Get().Find(name);
    // The assertion leaves only this function; the test itself runs on after a missing control.
    ASSERT_TRUE(control) << name;
    const Vec2 point = Camera::Main().WorldToScreen(control->WorldPosition());
    Input::Get().Press(0, point);
    Input::Get().Release(0, point);
    // Press and release arrive before the same frame, and the second that follows lets the panel
    // come to rest.
    engine->Step(1);
  }

  static Look LookOf(const std::string& iso) {
    return World::Get().Find("Language-" + iso)->Get<LanguageButton>()->GetLook();
  }
  /// The colour of the language's name on its row.
  static Color NameOf(const std::string& iso) {
    for (const Label* label : World::Get().Find("Language-" + iso)->FindAll<Label>()) {
      // Labels without text are skipped, so that the colour is that of visible writing.
      if (!label->text.empty()) return label->color;
    }
    return {};
  }
  static bool NoticeIsUp() { return World::Get().Find("DownloadFailPanel"); }

  std::vector<LangCode> chosen;
};

TEST_F(LanguagePanelTest, AChoiceMovesTheGreenMarkAndIsReported) {
  Open(true);
  EXPECT_EQ(LookOf("en"), Look::Current);
  Tap("Language-pt");
  EXPECT_THAT(chosen, ElementsAre(LangCode::Portuguese));
  EXPECT_EQ(LookOf("en"), Look::Available);
  EXPECT_EQ(LookOf("pt"), Look::Current);
  // Every row that is ready to choose has a grey check, and only the chosen one a name in full colour.
  for (const char* other : {"en", "es", "ru", "fr", "de", "it"}) {
    EXPECT_EQ(NameOf(other), palette::kQuietText.Now()) << other;
  }
  EXPECT_GT(Contrast(NameOf("pt"), palette::kGreen), 4.5f);
  EXPECT_EQ(Sent("Language_Selection_Panel_Action").dump(), R"([{"Language":"Portuguese"}])");
  EXPECT_EQ(Sent("Language_Selection_Panel_Finished").dump(), R"([{"Status":"Success"}])");
}

TEST_F(LanguagePanelTest, AFailureHoldsTheLanguagesBackUntilThePlayerSettlesForEnglish) {
  // With its download started, German no longer counts as downloaded, which makes the host answer
  // with a failure.
  Data().words.StartBundleDownload(LangCode::German, {});
  Open(false);
  EXPECT_EQ(LookOf("en"), Look::Available);
  EXPECT_FALSE(World::Get().Find("CloseLanguages"));

  Tap("Language-de");
  // The tap on Italian is not reported while the notice is up. TryAgain reports German a second
  // time and fails again, and PlayInEnglish reports English, hence German, German, English.
  Tap("Language-it");
  Tap("TryAgain");
  EXPECT_TRUE(NoticeIsUp());
  EXPECT_EQ(LookOf("de"), Look::Unavailable);
  Tap("PlayInEnglish");
  EXPECT_FALSE(NoticeIsUp());
  EXPECT_THAT(chosen, ElementsAre(LangCode::German, LangCode::German, LangCode::English));
}

TEST_F(LanguagePanelTest, EveryTextFitsInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    locale = language.iso;
    // The stored choice has to go, so that the new locale can decide the language at the restart.
    Prefs::DeleteKey(pref::kLang);
    Restart();
    Open(false);
    Open(true).DictCorruptedMode();
    // Both forms of the panel exist by now, so one pass measures the labels of the two.
    for (const Label* label : World::Get().FindAll<Label>()) EXPECT_FALSE(label->Overflows()) << label->text;
  }
}

}  // namespace
}  // namespace tavomi
