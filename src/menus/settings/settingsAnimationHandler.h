#pragma once

#include <array>

#include "engine/scene/Object.h"
#include "menus/settings/SettingsAccordion.h"
#include "menus/settings/SettingsServices.h"

namespace tavomi {

class SettingsPopupBlocker;
struct PageExit;

/// The settings screen: a column of buttons whose sections open like an accordion, the rows flying in at the
/// start and out on the way out.
class settingsAnimationHandler : public Component {
 public:
  static settingsAnimationHandler& Create();

  settingsAnimationHandler();

  /// The title's and the back key's way out: closes the reset popup if it is out, and otherwise leaves.
  PageExit Return();
  void AnimOut();
  void SettingsPopOut();

  void OnFirstFrame() override;

 private:
  /// A row of the column, which flies in from the left at scene start.
  struct Row {
    Object* object = nullptr;
    float delay = 0;
    float restX = 0;
  };

  std::array<const Row*, 7> InFlyInOrder() const {
    return {&themeButton, &tilesButton, &audioButton, &vibrationBtn, &accountsBtn, &privacyBtn, &ResetBtn};
  }
  void BuildColumn(Object& column);
  Object& AddSectionButton(Object& column, const char* name, Section section, float y);
  static void FlyIn(const Row& row);
  static void FlyOut(const Row& row);

  /// Whether the accounts section holds the game services' button.
  const bool servicesRow_;
  SettingsAccordion accordion_;
  SettingsServices services_;
  SettingsPopupBlocker* popup_ = nullptr;
  Row themeButton, tilesButton, audioButton, vibrationBtn, accountsBtn, privacyBtn, ResetBtn;
};

}  // namespace tavomi
