/*
 * Follows the database's connection flag and can force a reconnection. `TryRefreshConnection` goes
 * offline, and the flag's change to false then makes `OnPresenceChange` go online again.
 */
#include "online/base/ConnectionWatch.h"

#include "online/base/Backend.h"
#include "platform/Platform.h"

namespace tavomi {

using backend::Db;

void ConnectionWatch::Start() {
  Db().Listen(Database::kConnectedPath, "connection", DbEvent::Value,
              [this](ServiceError, const DbSnapshot& flag) { OnPresenceChange(flag.value.IsTrue()); });
}

void ConnectionWatch::TryRefreshConnection() {
  const bool signedIn = Platform::Get().online.GetAccounts().Current().has_value();
  if (!signedIn || resettingNetwork_ || !iAmOnline || IamOnline()) return;
  resettingNetwork_ = true;
  Db().GoOffline();
}

void ConnectionWatch::OnPresenceChange(bool connected) {
  iAmOnline = connected;
  if (connected) {
    // The flags are cleared before the signal, so that its listeners already find `IamOnline`
    // true.
    lostRoomConnection = lostServerConnection = resettingNetwork_ = false;
    Connected.Emit();
  } else if (resettingNetwork_) {
    Db().GoOnline();
  }
}

}  // namespace tavomi
