#pragma once

#include "engine/base/Port.h"
#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class Graphic;
class Image;
class LobbyPanels;
struct FriendReference;

/// What the lobby tells the list inside the friends panel.
class FriendsPanelContents {
 public:
  virtual ~FriendsPanelContents() = default;

  virtual void FriendsPanelHidden() {}
  virtual void FriendPresenceChanged(const FriendReference& /*changed*/) {}
  /// `MatchStarter::TryCreateFriendRoom` has found nothing against the invitation.
  virtual void InviteFriendToPlay() {}
  virtual void FriendAddedAtHandshake() {}
  virtual void UserLogout() {}
};

/// Slides the friends panel in from the left, and the strip that tells whether a friend was added from the
/// right.
class FriendsDrawer {
 public:
  explicit FriendsDrawer(LobbyPanels& lobby);

  /// Empty, as large as the canvas, and active only while it is up. The list builds itself into it.
  Object& FriendsListPanel() const { return popup_.panel; }

  void ShowFriendsPanel(bool overrideInteract);
  /// Does nothing unless it is up.
  void HideFriendsPanel(bool overrideInteract);
  bool IsUp() const { return popup_.IsUp(); }

  void AddFriendShowCandyBar(bool red);
  void AddFriendHideCandybar();

  Port<FriendsPanelContents> contents;

 private:
  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Graphic& strip_;
  Image& stripIcon_;
};

}  // namespace tavomi
