#include "e2e/Hosts.h"

#include "support/Postgres.h"

namespace tavomi::test {

Hosts::Hosts(Hosting hosting) {
  if (hosting == Hosting::Shared) {
    processes_.push_back(std::make_unique<ServerProcess>());
    return;
  }
  const std::vector<std::string> shared{"--database", Postgres::Shared().NewDatabase()};
  if (hosting == Hosting::Apart) {
    for (int i = 0; i < 2; ++i) processes_.push_back(std::make_unique<ServerProcess>(shared));
    return;
  }
  // Ann's straight, and Bob's two behind the balancer.
  std::vector<std::string> arguments = shared;
  arguments.insert(arguments.end(), {"--silence-seconds", "4"});
  processes_.push_back(std::make_unique<ServerProcess>(arguments));
  arguments.emplace_back("--proxy-protocol");
  for (int i = 0; i < 2; ++i) processes_.push_back(std::make_unique<ServerProcess>(arguments));
  balancer_.emplace(std::vector{Bobs().Port(), Spare().Port()}, false, Haproxy::Balance::InOrder);
}

}  // namespace tavomi::test
