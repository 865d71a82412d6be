#pragma once

#include <deque>
#include <optional>

#include "engine/base/Signal.h"
#include "online/rooms/Seat.h"

namespace tavomi {

class PendingOperation;

/// The room that the player sits in, quick or with a friend: the watch on the other slot, and the two
/// mailboxes, whose messages go to the `MultiplayerController`.
class CurrentRoom : public Tracked {
 public:
  enum class News {
    OpponentArrived,
    OpponentLeft,
    OpponentRejected,
    Destroyed,
    /// The connection broke while nobody had come yet, so the server has given the seat up.
    SeatLost,
  };

  explicit CurrentRoom(PendingOperation& operation) : operation_(operation) {}

  /// Starts listening, and has the server mark the seat as left should the connection end.
  void Enter(const Seat& seat, std::function<void(News)> onNews);
  /// Marks `seat` as left, or removes its whole room, and calls `done` when that is confirmed or has timed
  /// out. The seat need not have been entered.
  void Leave(Seat seat, bool destroyRoom, const std::function<void()>& done);
  /// Forgets the room without a word. Should it stir again, it is cleared away.
  void ResetData();

  /// Does nothing without a room. `written` is called when the server has the message.
  void SendMessage(const DbValue& message, Callback<void()> written = {}) const;

  /// Keeps news and messages for the next scene, from the moment at which it is asked for.
  void HoldEvents() { holding_ = true; }
  /// By when that scene has set itself up.
  void ReleaseEventsNextFrame();
  /// When the last connection ended, the server marked the seat as left.
  void OnReconnected();

  const std::optional<Seat>& MySeat() const { return seat_; }
  bool IsFriendMatch() const { return seat_ && seat_->kind == RoomKind::Friend; }
  /// Empty until the opponent has arrived.
  const std::string& OpponentId() const { return opponentId_; }

 private:
  void HandleOpponentChangeConnection(const Seat& seat, const DbValue& slot);
  void HandleMesageReceive(const Seat& seat, const DbValue& message);
  void OnSlot(const DbValue& slot);
  void Tell(News news) const;
  void Deliver(std::function<void()> event);

  PendingOperation& operation_;
  std::optional<Seat> seat_;
  std::function<void(News)> onNews_;
  std::string opponentId_;
  bool holding_ = false;
  std::deque<std::function<void()>> held_;
};

}  // namespace tavomi
