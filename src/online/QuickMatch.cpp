/*
 * Searches for an opponent through a chain of database operations: find a listing, check its host,
 * claim the free slot, enter the room. A listing that proves useless is removed and the search
 * starts again; with none left, the controller decides, and `CreateNewRoom` can make a room and
 * list it. Each operation holds a ticket that its answer must finish first. An answer whose ticket
 * no longer counts is dropped, or takes back what it wrote. `operationCancelled_` is read as
 * answers arrive, so a cancel during an operation takes effect with its answer.
 */
#include "online/QuickMatch.h"

#include "core/profile/DataControl.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/base/Backend.h"
#include "online/ports/VersusLobby.h"

namespace tavomi {
namespace {

using backend::Db;

MultiplayerController& Controller() { return MultiplayerController::Instance(); }
void OnLeftRoom() { Controller().OnLeftRoom(); }

std::string ListingsPath(GameVariation type) {
  return "Versus/AvailableRooms/" + std::to_string(static_cast<int>(type));
}

std::string ListingPath(GameVariation type, const Seat& seat) {
  return ListingsPath(type) + '/' + seat.roomKey;
}

}  // namespace

void QuickMatch::NewGame(GameVariation type) {
  // The cancel is lifted only here. `SearchGame` and `CreateNewRoom` leave it as it is, so a
  // cancel made between two steps of one search still holds.
  operationCancelled_ = false;
  ResetData();
  SearchGame(type);
}

void QuickMatch::SearchGame(GameVariation type) { Search(type, nullptr); }

void QuickMatch::Search(GameVariation type, const std::shared_ptr<const bool>& staleRemoved) {
  if (!backend_.connection.IamOnline()) {
    backend_.connection.TryRefreshConnection();
    return Fail();
  }
  const auto ticket = StartOperation(OperationType::GetAvailabeRoom);
  if (!ticket) return;
  Db().GetFirstChild(ListingsPath(type), [=, this](ServiceError error, const DbSnapshot& listings) {
    if (!backend_.operation.Finish(*ticket) || Stopped(error)) return;
    // The same listing would come back again and again.
    if (staleRemoved && !*staleRemoved) return Fail();
    if (!listings.value.Exists()) return Controller().SearchWithNewMode();
    // The listing's key is the room's key. The searcher always takes the client's slot, as the
    // host's belongs to the maker of the room.
    TryToFillRoom(type, {RoomKind::Quick, listings.value.Children().front().key, Slot::Client});
  });
}

void QuickMatch::TryToFillRoom(GameVariation type, const Seat& seat) {
  const auto ticket = StartOperation(OperationType::GetHostId);
  if (!ticket) return;
  Db().Get(seat.Opposite().SlotPath(), [=, this](ServiceError, const DbSnapshot& slot) {
    if (!backend_.operation.Finish(*ticket)) return;
    if (operationCancelled_) return OnLeftRoom();
    // `seat` is the client's, so the opposite slot names the host. A room is of no use when that
    // slot is empty, when the host has left, or when the host is this player, for instance from an
    // earlier search.
    const std::string host = slot.value.Text();
    const bool stale =
        host.empty() || host == slot_marker::kLeft || host == backend_.account.GetCurrentUserId();
    stale ? SearchAgain(type, seat) : ClaimSlot(type, seat);
  });
}

void QuickMatch::ClaimSlot(GameVariation type, const Seat& seat) {
  const auto ticket = StartOperation(OperationType::JoinRoom);
  if (!ticket) return;
  const std::string myId = backend_.account.GetCurrentUserId();
  // The database may run this more than once, with a newer value of the slot each time, so all
  // conditions are checked again on each run. Returning nothing gives the claim up.
  const auto fillRoom = [=, this](const DbValue& slot) -> std::optional<DbValue> {
    // The player's own id does not count as taken, so a run that meets an earlier claim of this
    // player can still succeed.
    const bool taken = !slot.Text().empty() && slot.Text() != myId;
    if (taken || operationCancelled_ || !ticket->Alive()) return std::nullopt;
    Data().timeout.RestartOperationTimeout();
    return myId;
  };
  Db().RunTransaction(seat.SlotPath(), fillRoom, [=, this](ServiceError error, const DbSnapshot& slot) {
    // A write that was given up may still have reached the server, and the host must not wait for a ghost.
    if (!backend_.operation.Finish(*ticket)) return Db().Set(seat.SlotPath(), slot_marker::kLeft);
    // The text in the slot decides, not the error alone: a claim that was given up, or lost to
    // another player, leaves something other than `myId` there.
    if (error != ServiceError::None || slot.value.Text() != myId) {
      return operationCancelled_ ? OnLeftRoom() : SearchAgain(type, seat);
    }
    // The room is full now, so its listing goes even if the player has cancelled meanwhile.
    Db().Remove(ListingPath(type, seat));
    // The room belongs to the host, so a cancelled client leaves it standing.
    operationCancelled_ ? backend_.room.Leave(seat, /*destroyRoom=*/false, &OnLeftRoom) : Enter(seat);
  });
}

// The search goes out at once: it is answered after the removal, and its time-out covers both.
void QuickMatch::SearchAgain(GameVariation type, const Seat& stale) {
  // Shared with the next search, which outlives this call. It stays false until the removal is
  // confirmed, so a failed removal ends that search instead of letting it circle round the same
  // listing.
  const auto removed = std::make_shared<bool>(false);
  Db().Remove(ListingPath(type, stale), [removed](ServiceError error) {
    backend::LogFailure("remove a stale listing")(error);
    *removed = error == ServiceError::None;
  });
  if (!operationCancelled_) Search(type, removed);
}

void QuickMatch::CreateNewRoom(GameVariation type) {
  const auto ticket = StartOperation(OperationType::CreateRoom);
  if (!ticket) return;
  const Seat seat{RoomKind::Quick, Db().PushKey(), Slot::Host};
  Db().Set(seat.SlotsPath(), NewRoomSlots(backend_.account.GetCurrentUserId()),
           [=, this](ServiceError error) {
             // The operation was given up but the write went through, so the room is removed again
             // before anyone is sent to it.
             if (!backend_.operation.Finish(*ticket)) return Db().Remove(seat.RoomPath());
             if (error != ServiceError::None) return Fail();
             if (operationCancelled_) return backend_.room.Leave(seat, /*destroyRoom=*/true, &OnLeftRoom);
             Enter(seat);
             // Listed last: nobody can find the room before this player has entered it and follows
             // its news.
             SetRoomAvailable(type, seat);
           });
}

void QuickMatch::SetRoomAvailable(GameVariation type, const Seat& seat) {
  const auto ticket = StartOperation(OperationType::SetRoomAvailable);
  if (!ticket) return;
  // The answer needs a copy of its own, because `ResetData` may clear `listingPath_` before it
  // comes.
  const std::string path = listingPath_ = ListingPath(type, seat);
  Db().Set(path, "", [=, this](ServiceError error) {
    if (!backend_.operation.Finish(*ticket)) {
      Db().Remove(path);
      return Db().Remove(seat.RoomPath());
    }
    if (error != ServiceError::None || operationCancelled_) DisconnectMeFromRoom(/*destroyRoom=*/true);
    if (error != ServiceError::None) Fail();
  });
}

void QuickMatch::SetCurrentRoomUnavailable() {
  // The path is emptied as it is used, so a second call does nothing.
  if (!listingPath_.empty()) Db().Remove(std::exchange(listingPath_, {}));
}

void QuickMatch::CancelMatchMaking() {
  operationCancelled_ = true;
  // The answer of a pending operation sees the cancel, and ends the search itself.
  if (backend_.operation.IsPending()) return;
  if (!backend_.room.MySeat()) return OnLeftRoom();
  // The room is destroyed only by a host who is still alone in it. A client, or a host whose
  // opponent has arrived, just leaves.
  DisconnectMeFromRoom(/*destroyRoom=*/backend_.room.OpponentId().empty() &&
                       backend_.room.MySeat()->slot == Slot::Host);
}

void QuickMatch::DisconnectMeFromRoom(bool destroyRoom) {
  if (!backend_.room.MySeat()) return;
  // The order matters: `ResetData` forgets the listing's path without removing the listing, and
  // resets the room whose seat `Leave` is given.
  SetCurrentRoomUnavailable();
  backend_.room.Leave(*backend_.room.MySeat(), destroyRoom, &OnLeftRoom);
  ResetData();
}

void QuickMatch::Enter(const Seat& seat) {
  backend_.room.Enter(seat, [this](CurrentRoom::News news) { OnNews(news); });
}

void QuickMatch::OnNews(CurrentRoom::News news) {
  using enum CurrentRoom::News;
  switch (news) {
    case OpponentArrived: return Controller().OnRoomConnected(true);
    case OpponentLeft:
    case OpponentRejected: return Controller().OpponentLeft();
    case Destroyed: Controller().OpponentDestroyedRoom(); return ResetData();
    case SeatLost: DisconnectMeFromRoom(/*destroyRoom=*/true); return Fail();
  }
}

std::optional<PendingOperation::Ticket> QuickMatch::StartOperation(OperationType type) {
  return backend_.operation.Start(type, [this] { Fail(); });
}

bool QuickMatch::Stopped(ServiceError error) {
  backend::LogFailure("search for a room")(error);
  // An error goes before a cancel, so that the search reports one end and not two.
  if (error != ServiceError::None) {
    Fail();
  } else if (operationCancelled_) {
    OnLeftRoom();
  }
  return error != ServiceError::None || operationCancelled_;
}

void QuickMatch::Fail() {
  ResetData();
  Lobby()->MatchmakingFailed(/*fromInvitation=*/false);
}

void QuickMatch::ResetData() {
  listingPath_.clear();
  backend_.room.ResetData();
  backend_.friends.currentOpponentUserNum = 0;
  backend_.friends.currentOpponentIsInFriendlist = false;
}

}  // namespace tavomi
