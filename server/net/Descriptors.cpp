#include "server/net/Descriptors.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tavomi::server {
namespace {

/// Enough for PostgreSQL to connect again, the resolver, a mail and its SMTP connection, the outbox and the
/// temporary files of SQLite at once, with room to spare.
constexpr int kReserve = 48;
/// Fewer would not be worth serving.
constexpr int kLeast = 8;
/// A limit that the kernel calls infinite is not what the descriptors' table can hold.
constexpr rlim_t kMostConsidered = 1 << 22;

int OpenDescriptors() {
  std::error_code error;
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd", error);
  if (error) return 0;
  // Less the one that reads the folder.
  return int(std::distance(entries, std::filesystem::directory_iterator())) - 1;
}

}  // namespace

int ConnectionLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) throw std::runtime_error("Cannot read the limit of open files");
  const int files = int(std::min(limit.rlim_cur, kMostConsidered));
  const int connections = files - OpenDescriptors() - kReserve;
  if (connections < kLeast)
    throw std::runtime_error(fmt::format(
        "{} open files leave too few for connections: raise the limit (ulimit -n, or LimitNOFILE=)", files));
  return connections;
}

}  // namespace tavomi::server
