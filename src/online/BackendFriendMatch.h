#pragma once

#include "online/CurrentRoom.h"
#include "online/InvitationQueue.h"
#include "online/rooms/PendingOperation.h"

namespace tavomi {

/// Matches between friends, for the life of the process: the host makes a private room and invites; the
/// friend answers through `invitations` and joins.
class BackendFriendMatch : public Tracked {
 public:
  static BackendFriendMatch& Instance();
  BackendFriendMatch();

  /// From the lobby, which is told how it goes.
  void CreateNewRoomFromBtn(const std::string& friendId) { CreateNewRoom(friendId, /*inBackground=*/false); }
  /// From any other scene; the invitation bar is told how it goes.
  void CreateNewRoomInBackground(const std::string& friendId) {
    CreateNewRoom(friendId, /*inBackground=*/true);
  }
  /// The room of the invitation that was accepted last.
  void JoinFriendRoom();

  /// At any stage before the match.
  void CancelMatchMaking();
  void DisconnectMeFromRoom(bool destroyRoom);

  /// Hands a challenge that still waits for its answer over from the bar to the lobby.
  void OnVersusMenuLoaded();
  /// Before the lobby starts a match: true when the bar is busy with a challenge, so that it must not.
  /// Otherwise clears the bar, declining all invitations.
  bool CreatingRoomWhileOnBackgroundRoom();

  InvitationQueue invitations;
  /// Known to the host from the start, and to the invitee from joining.
  std::string currentFriendId;
  /// The room was made from the bar, and the lobby has not taken it over yet.
  bool createInBackground = false;

 private:
  void CreateNewRoom(const std::string& friendId, bool inBackground);
  void CreateInvitation();
  void OnInvitationAccepted(const std::string& roomKey);
  void Enter();
  void HandleFriendChangeConnection(CurrentRoom::News news);
  void OnFriendGone(bool declined);

  std::optional<PendingOperation::Ticket> StartOperation(OperationType type);
  bool FriendIsOnRoom() const;
  /// Gives up the room and reports the failure.
  void Abort();
  void Fail();
  void ResetData();

  /// From when its key is known, which is before the room is entered.
  std::optional<Seat> seat_;
};

}  // namespace tavomi
