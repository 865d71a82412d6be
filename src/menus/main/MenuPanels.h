#pragma once

#include "menus/base/MainMenuBtns.h"
#include "menus/base/MenuLock.h"
#include "menus/panels/AboutText.h"
#include "menus/panels/LanguageMenu.h"
#include "menus/panels/QuitCanvasScript.h"
#include "menus/panels/SocialBar.h"

namespace tavomi {

class DailyButton;
class MoreBadgeInfoHandler;

/// What opens over the main menu: the language panel, the social links, the few words about the game, the
/// zen and challenge popups, a trap's card and the daily reward. They share the menu's lock.
class MenuPanels {
 public:
  /// The language and social buttons go on `menu`, the panels on `popups`.
  MenuPanels(Object& menu, Object& popups, MenuLock& lock, DailyButton& daily);

  /// The corner buttons, with the main section.
  void SlideButtons(bool in, float delay);
  /// Closes whichever is out, and says whether one was. The back key closes more than a tap on the title.
  bool BackFromPanel(bool fromBackBtn);

  // These expect the lock to be taken, and give it back.
  void ShowAbout() { about_.ShowWhatsNewCanvas(); }
  void OpenCorruptedLanguage() { language_.OpenCorrupted(); }
  void CallTrapInfo(BtnCode code);
  void OpenDailyReward();

  /// The question marks: the zen one does not look at the lock, a challenge's takes it.
  void MoreInfoZen();
  void MoreInfoChallenge(BtnCode code);

  /// With the lock taken.
  Signal<>& CreditsPressed() { return about_.CreditsPressed; }

 private:
  MenuLock& lock_;
  DailyButton& daily_;
  LanguageMenu language_;
  SocialBar social_;
  AboutText about_;
  QuitCanvasScript& popup_;
  MoreBadgeInfoHandler& trapCard_;
};

}  // namespace tavomi
