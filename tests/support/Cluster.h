#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Haproxy.h"
#include "support/ServerProcess.h"

namespace tavomi::test {

/// Servers that players share, as a host runs them. Where OnPostgres(), three processes on one new database;
/// on SQLite the one server, which keeps what lives in memory to itself. Link tavomi_test_server.
class Cluster {
 public:
  struct Settings {
    /// For every server.
    std::vector<std::string> arguments;
    /// With an HAProxy in front, which only then can players reach: the servers want its PROXY headers.
    bool balanced = false;
  };

  /// Returns once every server listens, and the balancer has seen them all answer.
  Cluster();
  explicit Cluster(Settings settings);

  int Size() const { return static_cast<int>(servers_.size()); }
  /// The server `index` modulo Size(): players of one test given 0, 1, 2 are on different processes
  /// wherever there are several.
  ServerProcess& operator[](int index) { return *servers_[static_cast<std::size_t>(index % Size())]; }
  /// Each server in turn, so that one test's players spread over the processes.
  ServerProcess& Next() { return (*this)[next_++]; }
  /// Where players connect through the balancer; only when `balanced`.
  int BalancerPort() const { return balancer_->Port(); }

 private:
  std::vector<std::unique_ptr<ServerProcess>> servers_;
  std::optional<Haproxy> balancer_;
  int next_ = 0;
};

}  // namespace tavomi::test
