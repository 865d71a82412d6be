#include "versus/lobby/VersusMenuManager.h"

#include "online/BackendFriendMatch.h"
#include "online/MultiplayerController.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {

VersusMenuManager& VersusMenuManager::Create() { return CreateScreen().Add<VersusMenuManager>(); }

VersusMenuManager* VersusMenuManager::Instance() {
  return dynamic_cast<VersusMenuManager*>(Lobby().operator->());
}

VersusMenuManager::VersusMenuManager() {
  Lobby().Connect(*this);
  AddMenuPage(canvas, "Versus", palette::kBlue, *this, [](bool) { return PageExit::Leaving(kAnimTime); });
  AddButton(page, "FriendMatch", {}, {800, 170}, "", palette::kBlue).SetIcon(icons::kFriends).OnClick([this] {
    friends.ShowFriendsPanel(false);
  });
}

void VersusMenuManager::TryCreateFriendRoom() { friends.contents->InviteFriendToPlay(); }

void VersusMenuManager::CreateRoomFromInvitationBar(const std::string& friendId) {
  BackendFriendMatch::Instance().CreateNewRoomFromBtn(friendId);
}

void VersusMenuManager::ShowStatusPanelForBackgroundRoom() {
  MultiplayerController::Instance().OnRoomConnected(true);
}

}  // namespace tavomi
