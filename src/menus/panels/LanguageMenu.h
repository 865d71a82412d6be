#pragma once

#include "core/Language.h"
#include "menus/base/MenuLock.h"
#include "menus/panels/FadingPanel.h"

namespace tavomi {

class LangSelectScript;

/// The main menu's language button and panel. A new language restarts the menu.
class LanguageMenu : public Actor {
 public:
  /// The panel goes on `popups`.
  LanguageMenu(Object& canvas, Object& popups, MenuLock& lock);

  void SlideButton(bool in, float delay = 0);
  bool IsOut() const { return panel_.IsOut(); }

  // These expect the lock to be taken, and give it back.
  void OpenCorrupted();
  void CloseLangPanel();

 private:
  bool TakeLock();
  void OpenLangPanel();
  void ChangeLangMenu(LangCode lang);
  void BundleDownloadResult(LangCode lang, bool success);
  Routine Restart(LangCode lang);

  MenuLock& lock_;
  Object& button_;
  FadingPanel panel_;
  LangSelectScript& choice_;
};

}  // namespace tavomi
