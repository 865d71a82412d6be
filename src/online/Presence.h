#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class BackendManager;

/// Tells friends whether the player is online. The server says "Offline" for a player whose connection ends.
class Presence : private Actor {
 public:
  explicit Presence(BackendManager& backend) : backend_(backend) {}

  /// Does nothing unless the player is both signed in and connected.
  void SignOn() const;
  /// Calls `done` once friends have been told, or cannot be.
  void SignOff(const std::function<void()>& done);

 private:
  BackendManager& backend_;
};

}  // namespace tavomi
