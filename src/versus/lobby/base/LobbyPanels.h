#pragma once

#include "versus/lobby/base/LobbyScreen.h"
#include "versus/lobby/base/MultiplayerButtons.h"

namespace tavomi {

class AccountPanel;
class FriendsDrawer;
class LivesDisplay;
class SubscriptionPanel;

/// The lobby as its panels see it: through it a panel reaches the others, and what lies above them.
/// `VersusMenuManager` owns the panels and answers.
class LobbyPanels : public LobbyScreen {
 public:
  virtual AccountPanel& Account() = 0;
  virtual FriendsDrawer& Friends() = 0;
  virtual LivesDisplay& Lives() = 0;
  virtual SubscriptionPanel& Subscription() = 0;

  /// The matchmaking popup is up, or a search runs.
  virtual bool MatchmakingUp() const = 0;
  /// A search, a wait for a friend or a handshake is under way.
  virtual bool Matching() const = 0;
  /// Closes the account's settings, if they are open.
  virtual void HideAccountSettings() = 0;
  virtual void QuickmatchIfAlive() = 0;

  virtual void BtnSelected(LobbyButton btn) = 0;
  /// A tap on a dimming layer.
  virtual void InputBlockerTouched() = 0;
};

}  // namespace tavomi
