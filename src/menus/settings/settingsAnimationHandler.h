#pragma once

#include <array>

#include "engine/anim/Tween.h"
#include "menus/settings/SettingsLayout.h"

namespace tavomi {

class Dimmer;
class SettingsPopupBlocker;
class tilesSettingHandler;
struct PageExit;

/// The settings screen: a column of buttons whose sections open like an accordion, one at a time, pushing
/// the rows below them down. Also the privacy actions and the way out.
class settingsAnimationHandler : public Component {
 public:
  static settingsAnimationHandler& Create();

  settingsAnimationHandler();

  /// Opens, closes or switches to that section. A switch closes first and opens 0.25 s later.
  void handleSettingsAnimation(Section button);

  /// The title's and the back key's way out: closes the reset popup if it is out, and otherwise leaves.
  PageExit Return();
  void AnimOut();
  void SettingsPopOut();

  void OnSavedGamesPressed();
  void OnPrivacyBtnPressed();
  void OnStorageBtnPressed();
  void DismissNoConnectionPanel();

  void OnFirstFrame() override;

 private:
  /// A row of the column, which flies in from the left at scene start.
  struct Row {
    Object* object = nullptr;
    float delay = 0;
    float restX = 0;
  };
  struct Panel {
    Object* holder = nullptr;
    /// Where it waits, behind its button.
    float closedY = 0;
  };

  void BuildColumn(Object& column);
  Object& AddSectionButton(Object& column, const char* name, Section section, float y);
  Object& AddPanelHolder(Object& column, const char* name, Section section);
  void BuildNoConnectionPanel(Object& canvas);

  void Open(Section section);
  void Close(Section section);
  Routine OpenAfterSwitch();
  void MoveRows(const ColumnLayout& layout);
  void FlyIn(const Row& row);
  void FlyOut(const Row& row);

  Object& canvas_;
  SettingsPopupBlocker* popup_ = nullptr;
  tilesSettingHandler* carousel_ = nullptr;
  // The rows, in the order in which they fly in.
  Row themeButton, tilesButton, audioButton, vibrationBtn, accountsBtn, privacyBtn, ResetBtn;
  std::array<Panel, 6> panels_{};
  Object* PrivacyConsentBtn = nullptr;
  Object* externalStorageBtn = nullptr;
  Dimmer* PrivacySettingsErrorBackPanel = nullptr;
  Object* NoConnectionPanel = nullptr;

  /// Whether the accounts section holds the game services' button.
  const bool services_;
  Section open_ = Section::None;
  Section btnPressed = Section::None;
  bool sameBtnPressed = false;
  RoutineRun switching_;
};

}  // namespace tavomi
