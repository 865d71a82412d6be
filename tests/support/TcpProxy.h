#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace tavomi::test {

/// Passes each connection to a port of loopback on to a Unix socket, as a network between a server and its
/// database would, and can fail as such a network does. It runs in a thread of the test's own.
class TcpProxy {
 public:
  explicit TcpProxy(std::filesystem::path target);
  ~TcpProxy();
  TcpProxy(const TcpProxy&) = delete;
  TcpProxy& operator=(const TcpProxy&) = delete;

  int Port() const { return port_; }

  /// Nothing more goes either way, and new connections wait to be taken, as when every packet is lost: both
  /// ends see a silence, and no end.
  void Hold();
  /// Every connection ends, and each new one ends as it is taken, as when the other end has gone.
  void Drop();
  /// Passes bytes on again: what waited on a hold goes on.
  void Resume();
  /// The first connection whose client sends `marker` and then a COMMIT loses the answer to it: the COMMIT
  /// goes on to the database, and the connection ends before anything comes back, as when the network
  /// fails in that instant. Others pass as before.
  void LoseTheCommitAfter(std::string marker);
  /// Whether that has happened since.
  bool LostACommit() const { return lost_; }
  /// The first connection whose client sends `marker` ends before that reaches the database, as when the
  /// network fails in that instant: what came before it went on. Others pass as before.
  void CutBefore(std::string marker);
  /// Whether that has happened since.
  bool Cut() const { return cut_; }

 private:
  enum class Mode { Forward, Hold, Drop };
  void SetMode(Mode mode);
  void Run();

  std::filesystem::path target_;
  int listener_ = -1;
  int port_ = 0;
  /// Written to whenever the mode changes, or to stop.
  int wake_[2] = {-1, -1};
  std::atomic<Mode> mode_ = Mode::Forward;
  std::atomic<bool> stopping_ = false;
  std::mutex mutex_;
  std::string marker_;
  std::atomic<bool> lost_ = false;
  std::string cutMarker_;
  std::atomic<bool> cut_ = false;
  std::thread thread_;
};

}  // namespace tavomi::test
