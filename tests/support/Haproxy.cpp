#include "support/Haproxy.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/Daemons.h"

namespace tavomi::test {
namespace {

constexpr const char* kProgram = "/usr/sbin/haproxy";

// Health checks ask for a page, so that a server that accepts but does not answer is out as well; one that
// is down refuses at once. A game's socket may be quiet for as long as the server lets it be.
constexpr const char* kSettings = R"(global
  maxconn 1000
  stats socket {}/stats.sock mode 600 level user

defaults
  mode tcp
  timeout connect 1s
  timeout client 60s
  timeout server 60s
  timeout tunnel 1h
  timeout check 2s
  retries 2
  option redispatch 1

listen game
  bind 127.0.0.1:{}
  balance {}
  option httpchk GET /stamp
  default-server send-proxy-v2 check-send-proxy check inter 300ms fall 1 rise 1
)";

/// Whether someone listens on the port of loopback, as the kernel tells without a connection.
bool Listens(int port) {
  std::ifstream table("/proc/net/tcp");
  const std::string local = fmt::format("0100007F:{:04X}", port);
  for (std::string line; std::getline(table, line);) {
    char address[64] = {}, remote[64] = {};
    unsigned state = 0;
    if (std::sscanf(line.c_str(), " %*u: %63s %63s %x", address, remote, &state) == 3 && address == local &&
        state == 0x0A)
      return true;
  }
  return false;
}

/// Whether every server has passed its health check, as HAProxy's statistics say.
bool AllPassed(const std::filesystem::path& socketPath) {
  const int link = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
  std::string table;
  if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      write(link, "show stat\n", 10) == 10) {
    char buffer[4096];
    for (ssize_t got = 0; (got = read(link, buffer, sizeof buffer)) > 0;) table.append(buffer, got);
  }
  close(link);
  // A table of values separated by commas, whose first line names them.
  std::istringstream lines(table);
  std::vector<std::string> names;
  int servers = 0;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> values;
    std::istringstream fields(line.starts_with("# ") ? line.substr(2) : line);
    for (std::string field; std::getline(fields, field, ',');) values.push_back(field);
    if (names.empty()) {
      names = values;
      continue;
    }
    const auto value = [&](std::string_view name) {
      const auto at = std::ranges::find(names, name);
      const auto column = static_cast<std::size_t>(at - names.begin());
      return column < values.size() ? values[column] : "";
    };
    if (value("svname") == "FRONTEND" || value("svname") == "BACKEND" || values.size() < 2) continue;
    if (value("check_status") != "L7OK") return false;
    ++servers;
  }
  return servers > 0;
}

}  // namespace

Haproxy::Haproxy(const std::vector<int>& backendPorts, bool tls, Balance balance) {
  port_ = ReservePort(reservation_);
  url_ = "http://127.0.0.1:" + std::to_string(port_);

  const std::filesystem::path settings = folder_.Path() / "haproxy.cfg";
  {
    std::ofstream file(settings);
    file << fmt::format(kSettings, folder_.Path().string(), port_,
                        balance == Balance::InOrder ? "first" : "roundrobin");
    for (std::size_t i = 0; i < backendPorts.size(); ++i)
      file << fmt::format("  server s{} 127.0.0.1:{}{}\n", i, backendPorts[i],
                          tls ? " check-ssl verify none" : "");
  }
  HandToOrdinaryUser(folder_.Path());
  pid_ = Spawn({kProgram, "-db", "-q", "-f", settings});
  // Until then, it would take a server that answers its checks wrongly to be up.
  for (int tries = 0; !Listens(port_) || !AllPassed(folder_.Path() / "stats.sock"); ++tries) {
    if (tries == 1000 || waitpid(pid_, nullptr, WNOHANG) != 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      throw std::runtime_error("HAProxy did not start, or a server failed its health check");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Haproxy::~Haproxy() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  close(reservation_);
}

}  // namespace tavomi::test
