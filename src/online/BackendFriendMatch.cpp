/*
 * Takes a friend match from a private room on the server to the moment both players sit in it. A
 * host writes the room's slots, then an invitation, then enters; an invitee takes its own slot and
 * enters the same way. Each of these writes runs under a ticket, and its answer first asks whether
 * the ticket still counts, undoing the write if not. A cancel that comes during a write is only
 * noted, and the answer acts on it. `seat_`, `currentFriendId` and `createInBackground` carry the
 * state between the steps and are cleared together.
 */
#include "online/BackendFriendMatch.h"

#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/base/Backend.h"
#include "online/ports/VersusLobby.h"

namespace tavomi {
namespace {

using backend::Db;

BackendManager& Backend() { return BackendManager::Instance(); }
MultiplayerController& Controller() { return MultiplayerController::Instance(); }

bool ReadyForRooms() {
  Backend().connection.TryRefreshConnection();
  return Backend().connection.IamOnline() && Backend().account.SignedIn();
}

// An invitation is stored under the friend's path with the room key as its own key, so this
// removes that one alone. Nobody waits for the result.
void TryEraseMyInvitation(const std::string& friendId, const Seat& seat) {
  Db().Remove(backend::InvitationsPath(friendId) + '/' + seat.roomKey);
}

}  // namespace

BackendFriendMatch& BackendFriendMatch::Instance() { return Global<BackendFriendMatch>(); }

BackendFriendMatch::BackendFriendMatch() {
  invitations.Accepted.Connect(*this, [this](const std::string& roomKey) { OnInvitationAccepted(roomKey); });
}

void BackendFriendMatch::CreateNewRoom(const std::string& friendId, bool inBackground) {
  if (Controller().cancellingMatch) return log::Info("CANCELED BEFORE CREATE A ROOM");
  ResetData();
  // Set after ResetData, which clears the flag, and before the first Fail, which reads it to
  // choose between the bar and the lobby.
  createInBackground = inBackground;
  Controller().StartingFriendRoom();
  // The friend's id becomes part of the invitation's path, so one that is no key is refused before
  // a room is written.
  if (!ReadyForRooms() || !backend::IsKey(friendId)) return Fail();
  const auto ticket = StartOperation(OperationType::CreateFriendRoom);
  if (!ticket) return;

  currentFriendId = friendId;
  // The answer works on this copy, because `seat_` may be empty or belong to a newer attempt by
  // then.
  const Seat seat = seat_.emplace(Seat{RoomKind::Friend, Db().PushKey(), Slot::Host});
  Db().Set(seat.SlotsPath(), NewRoomSlots(Backend().account.GetCurrentUserId()),
           [=, this](ServiceError error) {
             // A write that was given up may still have reached the server.
             if (!Backend().operation.Finish(*ticket)) return Db().Remove(seat.RoomPath());
             if (error != ServiceError::None) return Fail();
             Controller().cancellingMatch ? DisconnectMeFromRoom(/*destroyRoom=*/true) : CreateInvitation();
           });
}

void BackendFriendMatch::CreateInvitation() {
  const std::string& myName = Backend().account.myDisplayname;
  // The room is on the server from here on, so failures go through Abort, which takes it down, and
  // not straight to Fail.
  if (!seat_ || myName.empty() || !Backend().connection.IamOnline()) return Abort();
  const auto ticket = StartOperation(OperationType::SendInvitation);
  if (!ticket) return;
  Db().Update(backend::InvitationsPath(currentFriendId), {{seat_->roomKey, myName}},
              [=, this, seat = *seat_, friendId = currentFriendId](ServiceError error) {
                if (!Backend().operation.Finish(*ticket)) {
                  // The invitation may have arrived too, so both are removed, by the captured seat
                  // and friend, as the members may describe another attempt.
                  Db().Remove(seat.RoomPath());
                  return TryEraseMyInvitation(friendId, seat);
                }
                backend::LogFailure("send the invitation")(error);
                if (error != ServiceError::None) return Abort();
                Controller().cancellingMatch ? DisconnectMeFromRoom(/*destroyRoom=*/true) : Enter();
              });
  // Told while the write is still under way; should it fail, Fail follows with false as long as
  // the flag is set.
  if (createInBackground) invitations.bar->BackgroundRoomCreated(true);
}

// Only prepares the seat; the slot is written by JoinFriendRoom, which fails without `seat_`, so
// nothing may reset it while the lobby loads.
void BackendFriendMatch::OnInvitationAccepted(const std::string& roomKey) {
  ResetData();
  Controller().StartingFriendRoom();
  seat_ = Seat{RoomKind::Friend, roomKey, Slot::Client};
  if (Data().curScene == SceneIndex::VersusLobby) return Lobby()->TryJoinFriendRoom();
  LobbyFlags::Get().friendMatchAfterSceneLoad = true;
  Scenes::Get().Load(static_cast<int>(SceneIndex::VersusLobby));
}

void BackendFriendMatch::JoinFriendRoom() {
  if (!ReadyForRooms() || !seat_) return Fail();
  const auto ticket = StartOperation(OperationType::JoinFriendRoom);
  if (!ticket) return;
  const std::string slotPath = seat_->SlotPath();
  Db().Set(slotPath, Backend().account.GetCurrentUserId(), [=, this](ServiceError error) {
    // A join that was given up may still have taken the slot. The room is the host's, so just this
    // slot is marked as left.
    if (!Backend().operation.Finish(*ticket)) return Db().Set(slotPath, slot_marker::kLeft);
    backend::LogFailure("join the friend's room")(error);
    if (error != ServiceError::None) return Fail();
    // The slot is taken by now, so Abort has to give it back; for an invitee that leaves the room
    // standing.
    if (!Backend().connection.IamOnline()) return Abort();
    Controller().cancellingMatch ? DisconnectMeFromRoom(/*destroyRoom=*/false) : Enter();
  });
}

void BackendFriendMatch::Enter() {
  if (!seat_) return;
  // The controller hears of the room before listening starts, and so before any news from it.
  Controller().OnFriendRoomCreated();
  Backend().room.Enter(*seat_, [this](CurrentRoom::News news) { HandleFriendChangeConnection(news); });
}

void BackendFriendMatch::HandleFriendChangeConnection(CurrentRoom::News news) {
  using enum CurrentRoom::News;
  switch (news) {
    case OpponentArrived:
      // The invitee learns here who the host is; accepting an invitation gives only the room key.
      currentFriendId = Backend().room.OpponentId();
      if (createInBackground) return invitations.bar->FriendJoinedBackgroundRoom(true);
      return Controller().OnRoomConnected(true);
    // Without an opponent id the friend has not arrived, so a slot marked as left counts as a
    // refusal.
    case OpponentLeft: return OnFriendGone(/*declined=*/!FriendIsOnRoom());
    case OpponentRejected: return OnFriendGone(/*declined=*/true);
    case Destroyed:
      // The bar is told first, since ResetData clears the flag that this depends on.
      if (createInBackground) invitations.bar->FriendJoinedBackgroundRoom(false);
      Controller().OpponentDestroyedRoom();
      return ResetData();
    case SeatLost: return Abort();
  }
}

void BackendFriendMatch::OnFriendGone(bool declined) {
  if (declined && seat_ && seat_->slot == Slot::Host) {
    Controller().LogStep(Event::Vs_Matchmaking_Finished, ActionType::Rejected);
  }
  if (createInBackground) invitations.bar->FriendJoinedBackgroundRoom(false);
  Controller().OpponentLeft();
}

void BackendFriendMatch::CancelMatchMaking() {
  if (Backend().operation.IsPending()) {
    // Its answer sees this, and leaves the room itself.
    Controller().cancellingMatch = true;
    return;
  }
  if (!seat_) return Controller().OnLeftRoom();
  // A room in which nobody has arrived is removed whole; otherwise only the own slot is marked, so
  // that the other side sees it.
  DisconnectMeFromRoom(/*destroyRoom=*/!FriendIsOnRoom());
}

void BackendFriendMatch::DisconnectMeFromRoom(bool destroyRoom) {
  if (!seat_) return;
  // Worked out before Leave, which clears the opponent id that FriendIsOnRoom reads. Likewise the
  // invitation is erased before ResetData forgets the friend.
  const bool unanswered = seat_->slot == Slot::Host && !FriendIsOnRoom();
  Backend().room.Leave(*seat_, destroyRoom, [] { Controller().OnLeftRoom(); });
  if (unanswered) TryEraseMyInvitation(currentFriendId, *seat_);
  ResetData();
}

void BackendFriendMatch::OnVersusMenuLoaded() {
  if (!createInBackground || FriendIsOnRoom()) return;
  // Cleared first, so that later news and failures of this room go to the lobby.
  createInBackground = false;
  invitations.bar->HideBar(/*noCallback=*/true);
  Lobby()->ShowMatchPanelForBackgroundRoomOnSceneLoad();
}

bool BackendFriendMatch::CreatingRoomWhileOnBackgroundRoom() {
  Port<InvitationBar>& bar = invitations.bar;
  if (!bar->ShowingBar()) return false;
  if (bar->CreatingBackgroundRoom()) return true;
  // Invitations are declined only when the bar was showing one. Its callback is then suppressed;
  // anything else shown is hidden with its callback.
  const bool showsInvitation = bar->ShownInvitation() != nullptr;
  bar->HideBar(/*noCallback=*/showsInvitation);
  if (showsInvitation) invitations.RejectAndRemoveAllInvitations();
  return false;
}

std::optional<PendingOperation::Ticket> BackendFriendMatch::StartOperation(OperationType type) {
  // When the operation is given up, Fail reports it; an answer that comes later finds its ticket
  // void and cleans up.
  return Backend().operation.Start(type, [this] { Fail(); });
}

bool BackendFriendMatch::FriendIsOnRoom() const {
  // `seat_` is known before the room is entered, and the current room may be a different one,
  // whose opponent must not count.
  return seat_ && Backend().room.MySeat() == seat_ && !Backend().room.OpponentId().empty();
}

void BackendFriendMatch::Abort() {
  // Leaving the room clears the flag, so it is put back for Fail; otherwise a failed background
  // room would be reported to the lobby.
  const bool inBackground = createInBackground;
  DisconnectMeFromRoom(/*destroyRoom=*/seat_ && seat_->slot == Slot::Host);
  createInBackground = inBackground;
  Fail();
}

void BackendFriendMatch::Fail() {
  const bool inBackground = createInBackground;
  ResetData();
  // Left set, this would make the next CreateNewRoom return at its first line.
  Controller().cancellingMatch = false;
  inBackground ? invitations.bar->BackgroundRoomCreated(false)
               : Lobby()->MatchmakingFailed(/*fromInvitation=*/true);
}

void BackendFriendMatch::ResetData() {
  // The current room is forgotten only if it is this match's own. Nothing is written to the server
  // here.
  if (seat_ && Backend().room.MySeat() == seat_) Backend().room.ResetData();
  seat_.reset();
  currentFriendId.clear();
  createInBackground = false;
}

}  // namespace tavomi
