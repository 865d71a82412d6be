#include "versus/lobby/account/NoticePanel.h"

#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {

NoticePanel::NoticePanel(LobbyPanels& lobby, const std::string& name, std::string title, Paint paint,
                         Sprite picture)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, name, {}, {LobbyScreen::kPanelWidth, 840}),
             {.coversPanels = true}),
      text_(AddLabel(popup_.panel, {0, -45}, {830, 280}, "")) {
  AddTitlePill(popup_.panel, std::move(title), paint);
  AddPicture(popup_.panel, {0, 215}, {300, 200}, picture);
  AddButton(popup_.panel, name + "Ok", {0, -295}, {830, 150}, GetText("Ok"), palette::kGreen).OnClick([this] {
    Close();
  });
  popup_.Cover().OnClick([this] { Close(); });
}

void NoticePanel::Show(std::string text) {
  text_.text = std::move(text);
  popup_.SlideIn();
}

void NoticePanel::Close() {
  if (lobby_.TakeLock()) popup_.SlideOut();
}

}  // namespace tavomi
