#pragma once

#include "menus/base/MenuLock.h"
#include "menus/main/DailyButton.h"
#include "menus/main/MenuPanels.h"
#include "menus/main/MenuSections.h"

namespace tavomi {

/// The scene "titlescreen".
void BuildMainMenuScene();

/// The hub of the main menu: what each button does and what going back means. The sections and the
/// panels over them do the moving.
class MainMenuHandler : public Component {
 public:
  /// Its object is the scene's canvas.
  MainMenuHandler();

  void OnFirstFrame() override;
  void OnPause(bool paused) override;

 private:
  using Section = MenuSections::Section;

  void BtnSelected(BtnCode code);
  void BackOnMainMenu(bool fromBackBtn);
  void StartFinished();
  void Leave(BtnCode toScene);

  const MenuAction selected_ = [this](BtnCode code) { BtnSelected(code); };
  MenuLock lock_;

  Object& menu_;
  Object& popups_;
  MenuSections sections_;
  DailyButton daily_;
  MenuPanels panels_;
};

}  // namespace tavomi
