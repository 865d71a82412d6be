#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the service needs of the program around it. All of it is called on the one I/O thread.
namespace tavomi::server {

/// Kinds of slow work. Each has threads of its own, so that none holds up another.
enum class Lane { Passwords, Disk, Mail };
/// The threads that hash passwords.
inline constexpr int kPasswordThreads = 2;

class Workers {
 public:
  /// Runs `work` off the I/O thread, and then `done` on it. `work` must not throw.
  virtual void Run(Lane lane, std::function<void()> work, std::function<void()> done) = 0;
  /// Calls `readable` once on the I/O thread when the socket `descriptor` has something to read, or has
  /// failed.
  virtual void WhenReadable(int /*descriptor*/, const std::function<void()>& /*readable*/) {
    throw std::logic_error("This host cannot wait for a socket");
  }
  /// Calls `due` once on the I/O thread after `milliseconds`.
  virtual void After(int /*milliseconds*/, const std::function<void()>& /*due*/) {
    throw std::logic_error("This host cannot wait for a time");
  }

 protected:
  ~Workers() = default;
};

/// The far end of a WebSocket. None of these calls back into the service before it returns.
class Peer {
 public:
  virtual void Send(std::string_view message) = 0;
  /// While paused, no further request is read.
  virtual void SetPaused(bool paused) = 0;
  virtual void Close() = 0;
  /// Ends the connection for a message that is not one JSON object, telling the client so where it can.
  virtual void CloseForBadMessage() { Close(); }

 protected:
  ~Peer() = default;
};

struct PageRequest {
  bool post = false;
  std::string_view target;
  std::string_view body;
};

struct Page {
  int status = 200;
  std::string contentType;
  std::string body;
};

}  // namespace tavomi::server
