#pragma once

#include <functional>
#include <optional>

#include "engine/base/Lifetime.h"
#include "engine/base/NamedEnum.h"

namespace tavomi {

class ConnectionWatch;

TAVOMI_NAMED_ENUM(OperationType, None, GetAvailabeRoom, CreateRoom, JoinRoom, SetRoomAvailable,
                  SendInvitation, GetHostId, CreateFriendRoom, JoinFriendRoom, DestroyRoom, DestroyFriendRoom,
                  LeaveRoom, LeaveFriendRoom);

/// The rule that only one room operation is under way at a time, and for at most eight seconds.
///
///     const auto ticket = operation.Start(OperationType::CreateRoom, onTimeout);
///     if (!ticket) return;
///     Db().Set(path, value, [=](ServiceError error) { if (operation.Finish(*ticket)) ... });
class PendingOperation {
 public:
  using Ticket = Lifetime;

  explicit PendingOperation(ConnectionWatch& connection) : connection_(connection) {}

  /// Refuses while another is pending. A time-out marks the connection as lost and gives up all unconfirmed
  /// writes before it calls `onTimeout`.
  std::optional<Ticket> Start(OperationType type, std::function<void()> onTimeout);
  /// False for an answer that comes after its time-out.
  bool Finish(Ticket ticket);

  bool IsPending() const { return curOperation_ != OperationType::None; }
  OperationType CurOperation() const { return curOperation_; }

 private:
  void Clear();

  ConnectionWatch& connection_;
  OperationType curOperation_ = OperationType::None;
  Tracked current_;
};

}  // namespace tavomi
