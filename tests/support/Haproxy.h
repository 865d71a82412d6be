#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/Folders.h"

namespace tavomi::test {

/// A real HAProxy on a free port of loopback, balancing TCP connections over servers on loopback as a host's
/// would: each begins with a PROXY header (version 2), a server that fails its health check is out within a
/// second, and a connection that cannot reach one server goes to another. As root, it runs as the user
/// `nobody`. It stops with this object, or with the test's own process. Link tavomi_test_server.
class Haproxy {
 public:
  enum class Balance {
    /// Each new connection goes to the next server.
    Turns,
    /// Every connection goes to the first server that is up, as to a host's standbys.
    InOrder,
  };

  /// Returns once it listens and every server has passed a health check. With `tls`, the servers' health
  /// checks speak TLS, as the servers do.
  explicit Haproxy(const std::vector<int>& backendPorts, bool tls = false, Balance balance = Balance::Turns);
  ~Haproxy();
  Haproxy(const Haproxy&) = delete;
  Haproxy& operator=(const Haproxy&) = delete;

  const std::string& Url() const { return url_; }
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }

 private:
  TempDir folder_;
  /// Keeps the port from being given to anyone else before HAProxy has it.
  int reservation_ = -1;
  int port_ = 0;
  pid_t pid_ = 0;
  std::string url_;
};

}  // namespace tavomi::test
