#include "support/Cluster.h"

#include "support/Postgres.h"

namespace tavomi::test {

Cluster::Cluster() : Cluster(Settings{}) {}

Cluster::Cluster(Settings settings) {
  std::vector<std::string> arguments = std::move(settings.arguments);
  if (settings.balanced) arguments.emplace_back("--proxy-protocol");
  const int size = OnPostgres() ? 3 : 1;
  if (OnPostgres()) {
    arguments.insert(arguments.end(), {"--database", Postgres::Shared().NewDatabase()});
  }
  std::vector<int> ports;
  for (int i = 0; i < size; ++i) {
    servers_.push_back(std::make_unique<ServerProcess>(arguments));
    ports.push_back(servers_.back()->Port());
  }
  if (settings.balanced) balancer_.emplace(ports);
}

}  // namespace tavomi::test
