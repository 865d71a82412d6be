#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/base/Host.h"

namespace tavomi::server {

/// One connection, and who is signed in on it.
struct Session {
  /// Numbers the connections of the process.
  std::int64_t id = 0;
  /// Null once the connection has ended.
  std::shared_ptr<Peer> peer;
  /// The network address, for rate limits.
  std::string address;
  /// The name that a running game gives itself on each of its connections.
  std::string instance;
  std::string account;
  /// The hash of the token under which `account` is signed in.
  std::string tokenHash;
  std::string player;

  void Send(std::string_view message) const {
    if (peer) peer->Send(message);
  }
};

}  // namespace tavomi::server
