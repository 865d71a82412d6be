#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "widgets/language/LanguagePanelTexts.h"

namespace tavomi {

class Dimmer;

/// The notice that a language could not be fetched. It covers its object, and starts hidden.
class DownloadFailPanel final : public Component {
 public:
  /// In the tutorial it offers to play in English, where on the menu it can simply be closed.
  DownloadFailPanel(const LanguagePanelTexts& texts, LangCode lang, bool onMenu);

  void Show();
  void Hide();
  /// Also while it slides away.
  bool IsUp() const { return card_.IsActive(); }

  // Each button also hides the notice.
  Signal<> RetryPressed;
  Signal<> PlayInEnglishPressed;

 private:
  void AddAdvice(const LanguagePanelTexts& texts, LangCode lang, bool onMenu);
  void AddButtons(const LanguagePanelTexts& texts, bool onMenu);

  Dimmer& backdrop_;
  Object& card_;
  Tween slide_;
};

}  // namespace tavomi
