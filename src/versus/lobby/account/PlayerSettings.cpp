#include "versus/lobby/account/PlayerSettings.h"

#include "core/profile/DataControl.h"
#include "online/AccountSession.h"
#include "platform/online/Accounts.h"
#include "store/StoreWidgets.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kHeight = 960;

Label& AddRow(Object& panel, float y, std::string caption, std::string value = {}) {
  Object& row = AddBox(panel, {0, y}, {830, 110}).GetObject();
  AddLabel(row, {-270, 0}, {230, 90}, std::move(caption), type::kQuiet.Left());
  return AddLabel(row, {115, 0}, {540, 90}, std::move(value), type::kValue.Right());
}

}  // namespace

PlayerSettings::PlayerSettings(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "PlayerSettings", {0, -40}, {LobbyScreen::kPanelWidth, kHeight}),
             {.coversPanels = true}),
      coin_(AddTierCoin(popup_.panel, {0, kHeight / 2}, 220, 0)),
      name_(AddLabel(popup_.panel, {0, 300}, {830, 100}, "", type::kTitle.Sized(68))),
      mail_(AddLabel(popup_.panel, {0, 215}, {830, 60}, "", type::kQuiet)),
      id_(AddRow(popup_.panel, -10, "ID")),
      confirmLink_(AddLink(popup_.panel, "ConfirmMail", {0, 125}, 830, GetText("ConfirmMailBtn"),
                           [&lobby] { lobby.Account().confirm.ShowConfirmAccountPanel(); })) {
  Object& panel = popup_.panel;
  AddCloseButton(panel, [this] { Close(); });
  AddRow(panel, -140, GetText("PlayerSettingsLangTxt"), GetText("language"));
  MakePressable(*id_.GetObject().Parent(), [&lobby] { lobby.Account().ShowIdInfoPanel(); });
  id_.GetObject().Parent()->name = "SettingsId";
  AddButton(panel, "EditUsername", {-215, -345}, {400, 150}, GetText("ChangeUsernameBtn"), palette::kBlue)
      .SetTextSize(44)
      .OnClick([&lobby] { lobby.Account().rename.OnPlayerInfoEditUsernameBtnPressed(); });
  AddButton(panel, "Logout", {215, -345}, {400, 150}, GetText("VersusLogOutBtn"), palette::kRed)
      .SetTextSize(44)
      .OnClick([&lobby] { lobby.Account().LogoutUser(); });
}

void PlayerSettings::SetPlayerSettingsInfo() {
  const Account* user = MyAccount().User();
  const bool byMail = MyAccount().GetCurrentUserProvider() == LoginProviderCode::Backend;
  coin_.Show(Data().progress.GetTier());
  ShowMyName(name_);
  ShowMyMail(mail_);
  id_.text = ShownNumber();
  confirmLink_.SetActive(byMail && user && !user->emailVerified);
}

void PlayerSettings::Show() {
  SetPlayerSettingsInfo();
  popup_.SlideIn();
}

void PlayerSettings::Close() {
  if (lobby_.CanInteract) Hide();
}

void PlayerSettings::Hide(std::function<void()> then) {
  if (IsUp()) popup_.SlideOut(std::move(then));
}

}  // namespace tavomi
