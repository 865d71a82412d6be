#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/online/remote/ServerAddress.h"

namespace tavomi {

/// A WebSocket to the server, on a thread of its own, with a heartbeat. It verifies the certificate, and
/// without TLS it connects to nothing but loopback.
class Socket {
 public:
  /// Called on the socket's thread. `closed` comes once, also when the socket never opened.
  struct Events {
    std::function<void()> opened;
    std::function<void(std::string_view frame)> received;
    std::function<void(const std::string& reason)> closed;
  };

  explicit Socket(ServerAddress address);
  ~Socket();

  /// Drops any connection, and makes a new one after `delay`.
  void Open(std::chrono::milliseconds delay, Events events);
  /// Cuts that delay short.
  void Hurry();
  /// Only after `opened`.
  void Send(std::string frame);
  void Close();

 private:
  class Thread;
  std::unique_ptr<Thread> thread_;
};

}  // namespace tavomi
