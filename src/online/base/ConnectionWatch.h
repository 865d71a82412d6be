#pragma once

#include "engine/base/Signal.h"

namespace tavomi {

/// Whether the database can be relied on just now, and the forced reconnection for when it cannot.
class ConnectionWatch {
 public:
  void Start();

  /// Connected, and nothing has timed out since.
  bool IamOnline() const { return iAmOnline && !lostServerConnection && !lostRoomConnection; }
  /// Drops and remakes a connection that calls itself up although something on it has timed out.
  void TryRefreshConnection();

  /// The database's own opinion.
  bool iAmOnline = false;
  /// A room operation timed out.
  bool lostServerConnection = false;
  /// A match was lost to the own connection a moment ago.
  bool lostRoomConnection = false;

  /// For each new connection. The server has by then written what the last one left for its end.
  Signal<> Connected;

 private:
  void OnPresenceChange(bool connected);

  bool resettingNetwork_ = false;
};

}  // namespace tavomi
