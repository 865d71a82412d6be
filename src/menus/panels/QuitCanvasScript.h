#pragma once

#include "engine/scene/Object.h"
#include "menus/base/MainMenuBtns.h"

namespace tavomi {

class Dimmer;

/// The main menu's popup: what zen is, what a challenge asks, or whether to quit.
class QuitCanvasScript : public Component {
 public:
  enum class Subject { None, Quit, Zen, Challenge };

  /// Its object covers the screen.
  QuitCanvasScript();

  Subject Showing() const { return showing_; }

  void GrannyInfo();
  void Challengeinfo(BtnCode challenge);
  /// Asks whether to quit. On an open popup it is the main button.
  void QuitRequest();
  void DismissRequest();

 private:
  void Show(Subject subject, Sprite icon, std::string_view titleKey, std::string_view descriptionKey);
  void SlideOut();

  Dimmer& backdrop_;
  Ref<Object> box_;
  Subject showing_ = Subject::None;
  bool canInteract_ = true;
};

}  // namespace tavomi
