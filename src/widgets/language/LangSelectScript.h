#pragma once

#include <array>

#include "core/Language.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"

namespace tavomi {

class DownloadFailPanel;
class Label;
class LanguageButton;

enum class LangState { Pending = 1, Downloaded = 2, Chosen = 3, Failed = 4 };

/// The language panel of the main menu and of the first tutorial. It shows which languages can be had and
/// passes a choice on to its host, which plays the click, switches the language and reports back through
/// `ChangeLangState`. The host also fades and deactivates the panel's object.
class LangSelectScript final : public Component {
 public:
  /// On the menu it speaks the current language and can be closed. In the tutorial it speaks the device's.
  explicit LangSelectScript(bool onMenu);

  /// Changes the title to say that the current dictionary could not be loaded.
  void DictCorruptedMode();
  void ChangeLangState(LangCode lang, LangState state);

  /// A language's button, a retry, or the offer to play in English.
  Signal<LangCode> LanguageChosen;
  Signal<> ClosePressed;

  void OnEnable() override { MarkLanguages(); }

 private:
  void AddLanguageButtons(Object& card);
  void MarkLanguages();
  void NewLangSelected(LangCode lang) const;

  bool onMenu_;
  Label* title_;
  std::array<LanguageButton*, kLanguageCount> buttons_{};
  DownloadFailPanel* failPanel_;
  LangCode failedLang_ = LangCode::Unset;
};

/// Covers the parent, which is best the canvas.
LangSelectScript& AddLanguagePanel(Object& parent, bool onMenu);

}  // namespace tavomi
