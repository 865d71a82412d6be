#include "app/LobbyScene.h"

#include "versus/friends/FriendListLayoutController.h"
#include "versus/lobby/VersusMenuManager.h"

namespace tavomi {

void BuildLobbyScene() {
  VersusMenuManager& lobby = VersusMenuManager::Create();
  lobby.friends.FriendsListPanel().Add<FriendListLayoutController>(lobby);
}

}  // namespace tavomi
