#pragma once

#include <optional>
#include <string>

#include "support/Cluster.h"

namespace tavomi::test {

/// Ann's and Bob's ways to the servers of a `Cluster`: different processes wherever it has several.
class Hosts {
 public:
  /// With `balanced`, which needs several processes, each game goes through a balancer of its own to the
  /// first process behind it that is up: its own, and then the third. There the processes take a client, or
  /// another process, for gone after a few seconds of silence.
  explicit Hosts(bool balanced = false);

  ServerProcess& Anns() { return servers_[0]; }
  ServerProcess& Bobs() { return servers_[1]; }
  std::string AnnsUrl() { return annsBalancer_ ? annsBalancer_->Url() : Anns().Url(); }
  std::string BobsUrl() { return bobsBalancer_ ? bobsBalancer_->Url() : Bobs().Url(); }
  /// As `kill -9` of every process: the service is gone.
  void KillAll() {
    for (int i = 0; i < servers_.Size(); ++i) servers_[i].Kill();
  }

 private:
  Cluster servers_;
  std::optional<Haproxy> annsBalancer_, bobsBalancer_;
};

}  // namespace tavomi::test
