/*
 * Slides the language button in and out, opens the panel, and carries a choice through to a
 * restart of the menu. Taps pass through TakeLock, and the lock is given back when a fade ends,
 * when nothing has to change or when a download fails. On the way to a restart it stays taken,
 * since the scene is about to be replaced. A choice goes straight to Restart when its word list is
 * there, or else by way of a download.
 */
#include "menus/panels/LanguageMenu.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/scene/Scenes.h"
#include "menus/base/MainMenuBtns.h"
#include "widgets/Widgets.h"
#include "widgets/language/Flags.h"
#include "widgets/language/LangSelectScript.h"
#include "widgets/title/persistentTitle.h"

namespace tavomi {
namespace {

// Offsets from the right edge: the button is 330 wide, so at -200 it ends 35 inside the screen,
// and at 200 it starts 35 beyond it.
constexpr float kShownX = -200, kHiddenX = 200;

Object& AddLanguageButton(Object& canvas, std::function<void()> action) {
  Button& button = AddButton(canvas, "Language", {kHiddenX, 120}, {330, 110}, "").OnClick(std::move(action));
  AddPicture(button.Face(), {-108, 0}, {70, 70}, FlagOf(Data().langVal));
  AddLabel(button.Face(), {42, 0}, {210, 60}, GetText("language"), type::kValue.Sized(38)).NoWrap();
  return button.GetObject().Anchor({1, 0});
}

}  // namespace

LanguageMenu::LanguageMenu(Object& canvas, Object& popups, MenuLock& lock)
    : lock_(lock),
      button_(AddLanguageButton(canvas,
                                [this] {
                                  if (TakeLock()) OpenLangPanel();
                                })),
      panel_(popups, "LanguageMenu"),
      choice_(AddLanguagePanel(panel_.Content(), /*onMenu=*/true)) {
  choice_.LanguageChosen.Connect(*this, [this](LangCode lang) {
    if (TakeLock()) ChangeLangMenu(lang);
  });
  choice_.ClosePressed.Connect(*this, [this] {
    if (TakeLock()) CloseLangPanel();
  });
}

void LanguageMenu::SlideButton(bool in, float delay) {
  tween::Cancel(button_);
  tween::MoveX(button_, in ? kShownX : kHiddenX, kAnimTime)
      .With(in ? Ease::OutCubic : Ease::InCubic)
      .Delay(delay);
}

bool LanguageMenu::TakeLock() {
  if (!lock_.Take()) return false;
  AudioManager::AudioTouch();
  return true;
}

void LanguageMenu::OpenLangPanel() {
  AnalyticsManager::LogEvent(Event::Language_Selection_Panel_Open);
  panel_.Open([this] { lock_.InteractOn(); });
}

void LanguageMenu::OpenCorrupted() {
  OpenLangPanel();
  choice_.DictCorruptedMode();
}

void LanguageMenu::CloseLangPanel() {
  panel_.Close([this] { lock_.InteractOn(); });
}

void LanguageMenu::ChangeLangMenu(LangCode lang) {
  WordLists& words = Data().words;
  // Choosing the current language again changes nothing, unless its word list failed to load; then
  // the choice goes ahead as a second try.
  if (lang == Data().langVal && !words.WordListFailedToLoad()) return lock_.InteractOn();

  if (words.IsDownloaded(lang)) {
    choice_.ChangeLangState(lang, LangState::Chosen);
    Run(Restart(lang));
  } else {
    choice_.ChangeLangState(lang, LangState::Pending);
    words.StartBundleDownload(lang,
                              {*this, [this, lang](bool success) { BundleDownloadResult(lang, success); }});
  }
}

void LanguageMenu::BundleDownloadResult(LangCode lang, bool success) {
  choice_.ChangeLangState(lang, success ? LangState::Downloaded : LangState::Failed);
  if (success) {
    Run(Restart(lang));
  } else {
    lock_.InteractOn();
  }
}

Routine LanguageMenu::Restart(LangCode lang) {
  constexpr float kPoll = 0.3f;
  tween::Fade(panel_.Content(), 0, 0.2f).Delay(0.4f);
  // Covers the delay of 0.4 and the fade of 0.2, so the panel has gone before the language
  // changes.
  co_await Seconds(0.6f);

  persistentTitle::Remove();
  Data().ChangeLang(lang);
  // Added to the content's parent, because the content itself has faded to 0.
  AddLabel(*panel_.Content().Parent(), {}, {900, 120}, GetText("LangChangeWait"), type::kHeading);
  // Waits before the first check, so that the message stands for at least 0.6 s even when the
  // words load at once.
  do {
    co_await Seconds(kPoll);
  } while (Data().words.LoadingWords());
  co_await Seconds(kPoll);
  Scenes::Get().Load("titlescreen");
}

}  // namespace tavomi
