#pragma once

#include "menus/main/DailyButton.h"
#include "menus/main/MainSection.h"
#include "menus/main/MenuLock.h"
#include "menus/main/MenuSection.h"
#include "menus/panels/AboutText.h"
#include "menus/panels/LanguageMenu.h"
#include "menus/panels/QuitCanvasScript.h"
#include "menus/panels/SocialBar.h"

namespace tavomi {

class MoreBadgeInfoHandler;
class PhraseAnimationController;
class TextBlobScript;

/// The scene "titlescreen".
void BuildMainMenuScene();

/// The hub of the main menu: which section is open, what each button does and what going back means.
class MainMenuHandler : public Component {
 public:
  /// Its object is the scene's canvas.
  MainMenuHandler();

  /// Disables the buttons of the traps that the player has not met, and hides their names.
  void CheckDiscoveredTraps() const;

  void OnFirstFrame() override;
  void OnPause(bool paused) override;

 private:
  enum class Section { Main, Solo, Tutorials, Traps, Challenges };

  void AddSoloRows();
  void AddTutorialRows();
  void AddTrapRows();
  void AddChallengeRows();

  void BtnSelected(BtnCode code);
  void BackOnMainMenu(bool fromBackBtn);
  /// Says whether a panel was open.
  bool BackFromPanel(bool fromBackBtn);
  void MoreInfoZen();
  void MoreInfoChallenge(BtnCode code);
  void CallTrapInfo(BtnCode code);
  void OpenDailyReward();
  Routine ShowDailyButtonAtRest();

  MenuSection& RowsOf(Section section);
  void GoToSection(Section section);
  void AnnounceSection(Section section);
  void SlideIn(Section section);
  void SlideOut(std::function<void()> then);
  void SlideCorners(bool in, float delay = 0);
  void Leave(BtnCode toScene);
  void StartFinished();

  const MenuAction selected_ = [this](BtnCode code) { BtnSelected(code); };
  MenuLock lock_;
  Section section_ = Section::Main;

  Object& menu_;
  Object& popups_;
  PhraseAnimationController& banner_;
  MainSection main_;
  MenuSection solo_, tutorials_, traps_, challenges_;
  std::vector<Button*> trapButtons_;
  TextBlobScript& blob_;
  DailyButton daily_;
  Object& version_;
  LanguageMenu language_;
  SocialBar social_;
  AboutText about_;
  QuitCanvasScript& popup_;
  MoreBadgeInfoHandler& trapCard_;
};

}  // namespace tavomi
