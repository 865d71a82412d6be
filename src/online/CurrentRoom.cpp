/*
 * Follows the one room that the player sits in, turning changes of the opponent's slot into news
 * and its mailbox into controller calls. Each listener carries the seat it was made for; when that
 * is no longer the current one, the handler takes the listeners off and gives up the old room or
 * slot. Events pass through a queue that fills while a scene change holds them.
 */
#include "online/CurrentRoom.h"

#include "engine/base/Log.h"
#include "online/MultiplayerController.h"
#include "online/base/Backend.h"
#include "online/rooms/PendingOperation.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

using backend::Db;

constexpr const char* kListener = "room";

void Listen(const std::string& path, std::function<void(const DbValue&)> listener) {
  Db().Listen(path, kListener, DbEvent::Value,
              [listener = std::move(listener)](ServiceError error, const DbSnapshot& snapshot) {
                // An error stops here, because a missing value would reach OnSlot as a destroyed
                // room.
                backend::LogFailure("listen to the room")(error);
                if (error == ServiceError::None) listener(snapshot.value);
              });
}

void RemoveRoomListeners(const Seat& seat) {
  Db().Unlisten(seat.Opposite().SlotPath(), kListener);
  // Without this, a later disconnect would still write to the slot of a room that has been left or
  // removed.
  Db().CancelOnDisconnect(seat.SlotPath());
  Db().Unlisten(seat.Opposite().MailboxPath(), kListener);
}

OperationType LeavingOperation(RoomKind kind, bool destroyRoom) {
  using enum OperationType;
  if (kind == RoomKind::Quick) return destroyRoom ? DestroyRoom : LeaveRoom;
  return destroyRoom ? DestroyFriendRoom : LeaveFriendRoom;
}

}  // namespace

void CurrentRoom::Enter(const Seat& seat, std::function<void(News)> onNews) {
  // The old room's listeners stay on; if they fire, the seat they captured no longer matches and
  // they are removed.
  ResetData();
  seat_ = seat;
  onNews_ = std::move(onNews);
  Listen(seat.Opposite().SlotPath(),
         [this, seat](const DbValue& slot) { HandleOpponentChangeConnection(seat, slot); });
  Db().SetOnDisconnect(seat.SlotPath(), slot_marker::kLeft);
  Listen(seat.Opposite().MailboxPath(),
         [this, seat](const DbValue& message) { HandleMesageReceive(seat, message); });
}

// A copy, as callers pass the room's own seat, which ResetData clears.
void CurrentRoom::Leave(Seat seat,  // NOLINT(performance-unnecessary-value-param)
                        bool destroyRoom, const std::function<void()>& done) {
  RemoveRoomListeners(seat);
  // A seat given up before it was entered must not wipe the room that is current.
  if (seat_ == seat) ResetData();
  const auto ticket = operation_.Start(LeavingOperation(seat.kind, destroyRoom), done);
  if (!ticket) return;
  // `done` also serves as the timeout handler, and Finish lets it run here only if the ticket
  // still counts. A refused write counts as done too.
  const auto confirmed = [=, this](ServiceError) {
    if (operation_.Finish(*ticket)) done();
  };
  destroyRoom ? Db().Remove(seat.RoomPath(), confirmed)
              : Db().Set(seat.SlotPath(), slot_marker::kLeft, confirmed);
}

void CurrentRoom::ResetData() {
  seat_.reset();
  opponentId_.clear();
  // Held events belong to the room being forgotten and must not reach the next one.
  held_.clear();
}

void CurrentRoom::SendMessage(const DbValue& message, Callback<void()> written) const {
  if (!seat_) return;
  // Each message replaces the last one in the own mailbox. On an error `written` is not called.
  Db().Set(seat_->MailboxPath(), message, [written = std::move(written)](ServiceError error) {
    if (error == ServiceError::None) written();
  });
}

void CurrentRoom::ReleaseEventsNextFrame() {
  if (!holding_) return;
  Platform::Get().queue.Post(Guarded(*this, [this] {
    holding_ = false;
    // An event may ask for yet another scene, or leave the room.
    while (!holding_ && !held_.empty()) {
      // Taken out of the queue before it runs, as the event may clear the queue by leaving the
      // room.
      const std::function<void()> event = std::move(held_.front());
      held_.pop_front();
      event();
    }
  }));
}

void CurrentRoom::OnReconnected() {
  if (!seat_) return;
  if (opponentId_.empty()) return Tell(News::SeatLost);
  // The opponent has won by now and removed the room, which must not look like a win to this side too.
  MultiplayerController& controller = MultiplayerController::Instance();
  if (!controller.match->GameOver()) controller.ConnectionLost(/*iDisconnected=*/true);
}

void CurrentRoom::HandleOpponentChangeConnection(const Seat& seat, const DbValue& slot) {
  if (seat_ == seat) return Deliver([this, slot] { OnSlot(slot); });
  log::Warning("A slot has changed in a room that is not the current one");
  RemoveRoomListeners(seat);
  // An empty slot text gives no sign of a room still there, so nothing is removed then.
  if (!slot.Text().empty()) Db().Remove(seat.RoomPath());
}

void CurrentRoom::HandleMesageReceive(const Seat& seat, const DbValue& message) {
  // An empty mailbox is no message.
  if (message.Children().empty()) return;
  if (seat_ == seat) {
    return Deliver([message] { MultiplayerController::Instance().OnRealTimeMessageReceived(message); });
  }
  log::Warning("A message has come from a room that is not the current one");
  RemoveRoomListeners(seat);
  Db().Set(seat.SlotPath(), slot_marker::kLeft);
}

void CurrentRoom::OnSlot(const DbValue& slot) {
  const std::string text = slot.Text();
  if (!slot.Exists()) {
    // `seat_` is set here even for a held event, because ResetData drops those together with the
    // seat.
    RemoveRoomListeners(*seat_);
    Tell(News::Destroyed);
  } else if (text == slot_marker::kLeft) {
    Tell(News::OpponentLeft);
  } else if (text == slot_marker::kRejected) {
    Tell(News::OpponentRejected);
  } else if (opponentId_.empty() && backend::IsKey(text)) {
    // Stored before the news goes out, since the listener reads it through OpponentId.
    opponentId_ = text;
    Tell(News::OpponentArrived);
  }
}

// A copy, as the listener may enter another room.
void CurrentRoom::Tell(News news) const { std::function<void(News)>{onNews_}(news); }

void CurrentRoom::Deliver(std::function<void()> event) {
  holding_ ? held_.push_back(std::move(event)) : event();
}

}  // namespace tavomi
