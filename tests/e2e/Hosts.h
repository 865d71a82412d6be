#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Haproxy.h"
#include "support/ServerProcess.h"

namespace tavomi::test {

/// How Ann's and Bob's games reach the server.
enum class Hosting {
  /// Both the same process.
  Shared,
  /// Each a process of its own, the two on one PostgreSQL.
  Apart,
  /// As `Apart`, but Bob through a balancer, which sends him on to a third process on the same PostgreSQL
  /// once his own has gone. Each process takes a client, or another process, for gone after a few seconds
  /// of silence.
  Balanced,
};

/// Whether processes must share the PostgreSQL of ctest's `cluster` label.
constexpr bool NeedsPostgres(Hosting hosting) { return hosting != Hosting::Shared; }

/// The real servers of a test with two players.
class Hosts {
 public:
  explicit Hosts(Hosting hosting);

  /// Ann's process, and the one that Bob reaches first.
  ServerProcess& Anns() { return *processes_.front(); }
  ServerProcess& Bobs() { return *processes_.at(processes_.size() > 1 ? 1 : 0); }
  /// The one that a balanced Bob reaches once his own has gone.
  ServerProcess& Spare() { return *processes_.at(2); }
  std::string AnnsUrl() { return Anns().Url(); }
  std::string BobsUrl() { return balancer_ ? balancer_->Url() : Bobs().Url(); }

 private:
  std::vector<std::unique_ptr<ServerProcess>> processes_;
  std::optional<Haproxy> balancer_;
};

}  // namespace tavomi::test
