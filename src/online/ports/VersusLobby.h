#pragma once

#include "engine/base/Global.h"
#include "engine/base/Port.h"

namespace tavomi {

struct FriendReference;
struct Handshake;

/// What the online services tell and ask the versus lobby. The lobby connects itself to `Lobby()` as it is
/// made, since the first call may come before its first frame. In other scenes the calls go nowhere.
class VersusLobby {
 public:
  virtual ~VersusLobby() = default;

  /// A search, a wait for a friend or a handshake is under way.
  virtual bool Matching() const { return false; }

  /// The opponent is in the room: time to send the handshake.
  virtual void DelayedHandshake() {}
  virtual void GetOpHandshake(const Handshake& /*opponent*/) {}
  virtual void ShowAddCurOpponentAsFriendButton() {}
  virtual void MatchmakingFailed(bool /*fromInvitation*/) {}
  /// The search or the room is over, because either side left. May come inside the call that cancels.
  virtual void CancelMatchConfirm() {}

  /// An invitation was accepted: the lobby checks the lives and calls `JoinFriendRoom`.
  virtual void TryJoinFriendRoom() {}
  /// The lobby has been entered while a challenge from the invitation bar still waits for its answer.
  virtual void ShowMatchPanelForBackgroundRoomOnSceneLoad() {}
  /// Says whether the lobby is too busy for a notice that the friend is online.
  virtual bool FriendPresenceChangedWhileOnFriendPanel(const FriendReference& /*changed*/) { return false; }

  /// The account was signed out while no sign-in or logout was waiting for an answer.
  virtual void LogoutConfirmed() {}
  /// The address of a sign-up already has an account, so it goes on as a login.
  virtual void SwappedSignForLog() {}
};

inline Port<VersusLobby>& Lobby() { return Global<Port<VersusLobby>>(); }

/// What other scenes leave for the lobby's next set-up, which clears what it has acted on.
struct LobbyFlags {
  static LobbyFlags& Get() { return Global<LobbyFlags>(); }

  /// Kept by the lobby: a search or a wait for a friend runs, and no opponent has arrived yet.
  bool IsMatchmaking = false;
  bool canSearchAgain = true;
  /// Start a quick match at once.
  bool WillAutoMatch = false;

  // Why the last match ended early.
  bool IleftMidMatch = false;
  bool IlostConnectionMidMatch = false;
  bool WarnOpLeft = false;

  /// The player accepted an invitation.
  bool friendMatchAfterSceneLoad = false;
  /// A friend accepted the player's challenge, and perhaps has sent the handshake already.
  bool invitationInBackgroundAccepted = false;
  bool gotOpHandshakeInOtherScene = false;
};

}  // namespace tavomi
