#pragma once

#include <string>

namespace tavomi {

class VersusMenuManager;

/// Starts the lobby's quick and friend matches, once the player may play: signed in, with a life, and with
/// no challenge from the invitation bar under way. It opens the matchmaking panel before it asks for a room,
/// since a failure may come inside that call.
class MatchStarter {
 public:
  explicit MatchStarter(VersusMenuManager& lobby) : lobby_(lobby) {}

  /// The quick-match button.
  void QuickmatchPressed();
  /// Searches, or says that there is no life to play with.
  void QuickmatchIfAlive();

  /// The friends panel's invite button. When all is well it ends in the list's `InviteFriendToPlay`.
  void TryCreateFriendRoom();
  void CreateRoomFromInvitationBar(const std::string& friendId);
  /// An invitation was accepted.
  void TryJoinFriendRoom();
  /// A friend has accepted a challenge that was sent from the invitation bar.
  void ShowStatusPanelForBackgroundRoom();
  /// The lobby has been entered while a challenge from the invitation bar still waits for its answer.
  void ShowMatchPanelForBackgroundRoomOnSceneLoad();

 private:
  void StartQuickmatchSearch();
  /// Opens the panel that says why not.
  bool MayPlayFriend();
  bool BeginFriendRoom();

  VersusMenuManager& lobby_;
};

}  // namespace tavomi
