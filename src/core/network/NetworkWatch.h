#pragma once

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"
#include "platform/base/Device.h"

namespace tavomi {

/// Watches the device's network, and says when a connection that broke is worth another try.
class NetworkWatch : public Actor {
 public:
  void StartNetworkChangeDetection();
  void StopNetworkChangeDetection();

  /// As of the last poll, and so not reachable until five seconds after the start.
  bool IsNetworkReachable() const { return curReachability_ != Reachability::NotReachable; }

  /// Has `LostRoomConnectionExpired` follow in a while.
  void ResetLostRoomConnection();

  /// Whether a change of network is followed by `RefreshDue`.
  bool forceReconnection = true;

  /// The network changed a while ago and has been up since.
  Signal<> RefreshDue;
  Signal<> LostRoomConnectionExpired;

 private:
  void CheckIfNetworkChanged();
  void DelayedCheckConnection();

  Reachability curReachability_ = Reachability::NotReachable;
  bool ignoredFirstCheck_ = false;
};

}  // namespace tavomi
