#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "versus/lobby/base/LobbyPopup.h"
#include "widgets/Palette.h"

namespace tavomi {

class Label;
class LobbyPanels;

/// A picture, a few sentences and a button that closes them. The driver knows the button as the name and
/// "Ok".
class NoticePanel {
 public:
  NoticePanel(LobbyPanels& lobby, const std::string& name, std::string title, Paint paint, Sprite picture);

  void Show(std::string text);
  void Close();
  bool IsUp() const { return popup_.IsUp(); }

 private:
  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Label& text_;
};

}  // namespace tavomi
