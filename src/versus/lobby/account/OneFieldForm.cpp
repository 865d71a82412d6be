#include "versus/lobby/account/OneFieldForm.h"

#include "versus/lobby/account/LoginMessages.h"
#include "versus/lobby/base/FormField.h"
#include "widgets/Widgets.h"

namespace tavomi {

OneFieldForm::OneFieldForm(LobbyScreen& lobby, const std::string& name, std::string title,
                           const std::function<void()>& onSend, std::function<void()> onCancel)
    : popup(lobby, AddPanel(lobby.canvas, name, {}, {LobbyScreen::kPanelWidth, 660}),
            {.seconds = 0.4f, .out = Ease::OutCubic, .audible = false, .coversPanels = true}),
      message(AddMessageArea(popup.panel, {0, 165}, "")),
      field(AddFormField(popup.panel, name + "Field", {}, 830, "").OnSubmit(onSend)),
      send(AddButton(popup.panel, name + "Send", {90, -195}, {650, 150}, GetText("ConfirmSendBtn"),
                     palette::kGreen)
               .OnClick(onSend)) {
  AddTitlePill(popup.panel, std::move(title), palette::kAmber, 680);
  AddIconButton(popup.panel, name + "Cancel", {-340, -195}, {150, 150}, icons::kClose, palette::kRed)
      .OnClick(std::move(onCancel));
}

}  // namespace tavomi
