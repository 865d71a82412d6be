#pragma once

#include <string>

#include "online/ports/VersusLobby.h"
#include "versus/lobby/FriendsDrawer.h"
#include "versus/lobby/LobbyScreen.h"

namespace tavomi {

/// The versus lobby, the scene "multiplayerSelect". It owns the panels, and starts quick and friend matches.
class VersusMenuManager final : public LobbyScreen, public VersusLobby {
 public:
  /// Builds the scene.
  static VersusMenuManager& Create();
  /// Null in other scenes.
  static VersusMenuManager* Instance();

  VersusMenuManager();

  /// The friends panel's invite button. When all is well it ends in the list's `InviteFriendToPlay`.
  void TryCreateFriendRoom();
  void CreateRoomFromInvitationBar(const std::string& friendId);
  /// A friend has accepted a challenge that was sent from the invitation bar.
  void ShowStatusPanelForBackgroundRoom();

  FriendsDrawer friends{*this};
};

}  // namespace tavomi
