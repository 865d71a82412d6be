#pragma once

#include <string>

#include "online/ports/VersusLobby.h"
#include "versus/lobby/FriendsDrawer.h"
#include "versus/lobby/LobbyMenu.h"
#include "versus/lobby/LobbyScreen.h"
#include "versus/lobby/MultiplayerButtons.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/lives/LivesDisplay.h"
#include "versus/lobby/lives/SubscriptionPanel.h"
#include "versus/lobby/matchmaking/MatchmakingPanel.h"

namespace tavomi {

/// The versus lobby, the scene "multiplayerSelect". It owns the panels, and starts quick and friend matches.
class VersusMenuManager final : public LobbyScreen, public VersusLobby {
 public:
  /// Builds the scene.
  static VersusMenuManager& Create();
  /// Null in other scenes.
  static VersusMenuManager* Instance();

  VersusMenuManager();

  void BtnSelected(LobbyButton btn);
  /// Searches, or says that there is no life to play with.
  void QuickmatchIfAlive();

  /// The friends panel's invite button. When all is well it ends in the list's `InviteFriendToPlay`.
  void TryCreateFriendRoom();
  void CreateRoomFromInvitationBar(const std::string& friendId);
  /// A friend has accepted a challenge that was sent from the invitation bar.
  void ShowStatusPanelForBackgroundRoom();

  /// A tap on a dimming layer.
  void InputBlockerTouched();

  bool Matching() const override { return matchmaking.Matching(); }
  void DelayedHandshake() override { matchmaking.DelayedHandshake(); }
  void GetOpHandshake(const Handshake& opponent) override { matchmaking.GetOpHandshake(opponent); }
  void ShowAddCurOpponentAsFriendButton() override { matchmaking.ShowAddCurOpponentAsFriendButton(); }
  void MatchmakingFailed(bool /*fromInvitation*/) override { matchmaking.MatchmakingFailed(); }
  void CancelMatchConfirm() override { matchmaking.CancelMatchConfirm(); }
  void TryJoinFriendRoom() override;
  void ShowMatchPanelForBackgroundRoomOnSceneLoad() override;
  bool FriendPresenceChangedWhileOnFriendPanel(const FriendReference& changed) override;
  void LogoutConfirmed() override { account.LogoutConfirmed(); }
  void SwappedSignForLog() override { account.SwappedSignForLog(); }

  void OnFirstFrame() override;
  void OnPause(bool paused) override;

  LobbyMenu menu{*this};
  LivesDisplay lives{*this};
  AccountPanel account{*this};
  FriendsDrawer friends{*this};
  SubscriptionPanel subscription{*this};
  MatchmakingPanel matchmaking{*this};

 private:
  void TakeOverFromLastScene();
  void QuickmatchPressed();
  void StartQuickmatchSearch();
  /// Opens the panel that says why not.
  bool MayPlayFriend();
  bool BeginFriendRoom();

  bool TitleVisible() const;
  /// Closes the topmost panel, if there is one.
  bool CanGoBack(bool androidBack);
  void AnimSceneOut();
};

}  // namespace tavomi
