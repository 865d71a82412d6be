/*
 * Pairs the type of the pending room operation with a renewable lifetime, so that ending it, by
 * answer or by time-out, also ends the ticket handed out for it.
 */
#include "online/rooms/PendingOperation.h"

#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "online/base/Backend.h"
#include "online/base/ConnectionWatch.h"

namespace tavomi {

std::optional<PendingOperation::Ticket> PendingOperation::Start(OperationType type,
                                                                std::function<void()> onTimeout) {
  if (IsPending()) {
    log::Warning("Trying to start {} while curOperation is: {}", NameOf(type), NameOf(curOperation_));
    return std::nullopt;
  }
  curOperation_ = type;
  const auto giveUp = [this, onTimeout = std::move(onTimeout)] {
    log::Warning("Operation {} timeout. lost server connection.", NameOf(curOperation_));
    connection_.lostServerConnection = true;
    // Cleared before the callback runs, so `onTimeout` may start another operation without being
    // refused.
    Clear();
    backend::Db().PurgeOutstandingWrites();
    onTimeout();
  };
  Data().timeout.StartOperationTimeout({current_, giveUp});
  return current_.Life();
}

bool PendingOperation::Finish(Ticket ticket) {
  // A stale ticket returns before the timer is touched, so a late answer cannot stop a newer
  // operation's time-out.
  if (!ticket.Alive()) return false;
  Data().timeout.StopOperationTimeout();
  Clear();
  return true;
}

void PendingOperation::Clear() {
  curOperation_ = OperationType::None;
  current_.Renew();
}

}  // namespace tavomi
