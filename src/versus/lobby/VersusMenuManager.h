#pragma once

#include "online/ports/VersusLobby.h"
#include "versus/lobby/LobbyMenu.h"
#include "versus/lobby/MatchStarter.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/FriendsDrawer.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "versus/lobby/base/MultiplayerButtons.h"
#include "versus/lobby/lives/LivesDisplay.h"
#include "versus/lobby/lives/SubscriptionPanel.h"
#include "versus/lobby/matchmaking/MatchmakingPanel.h"

namespace tavomi {

/// The versus lobby, the scene "multiplayerSelect": it owns the panels, takes over what the last scene has
/// left, hands the buttons on and closes the topmost panel. `starter` starts the matches.
class VersusMenuManager final : public LobbyPanels, public VersusLobby {
 public:
  /// What the last scene has left to do waits until the buttons have come in.
  static constexpr float kEntranceSeconds = 0.5f;

  /// Builds the scene.
  static VersusMenuManager& Create();
  /// Null in other scenes.
  static VersusMenuManager* Instance();

  VersusMenuManager();

  AccountPanel& Account() override { return account; }
  FriendsDrawer& Friends() override { return friends; }
  LivesDisplay& Lives() override { return lives; }
  SubscriptionPanel& Subscription() override { return subscription; }
  bool MatchmakingUp() const override { return matchmaking.IsUp(); }
  void HideAccountSettings() override { account.settings.Hide(); }
  void QuickmatchIfAlive() override { starter.QuickmatchIfAlive(); }

  void BtnSelected(LobbyButton btn) override;
  void InputBlockerTouched() override;

  bool Matching() const override { return matchmaking.Matching(); }
  void DelayedHandshake() override { matchmaking.DelayedHandshake(); }
  void GetOpHandshake(const Handshake& opponent) override { matchmaking.GetOpHandshake(opponent); }
  void ShowAddCurOpponentAsFriendButton() override { matchmaking.ShowAddCurOpponentAsFriendButton(); }
  void MatchmakingFailed(bool /*fromInvitation*/) override { matchmaking.MatchmakingFailed(); }
  void CancelMatchConfirm() override { matchmaking.CancelMatchConfirm(); }
  void TryJoinFriendRoom() override { starter.TryJoinFriendRoom(); }
  void ShowMatchPanelForBackgroundRoomOnSceneLoad() override {
    starter.ShowMatchPanelForBackgroundRoomOnSceneLoad();
  }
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
  MatchStarter starter{*this};

 private:
  void TakeOverFromLastScene();

  bool TitleVisible() const;
  /// Closes the topmost panel, if there is one.
  bool CanGoBack(bool androidBack);
  void AnimSceneOut();
};

}  // namespace tavomi
