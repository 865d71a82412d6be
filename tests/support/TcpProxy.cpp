#include "support/TcpProxy.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavomi::test {
namespace {

/// What one direction holds at most before it stops reading.
constexpr std::size_t kBufferBytes = 1 << 16;

struct Side {
  int descriptor = -1;
  /// What was read from the other side and waits to be written to this one.
  std::string pending;
};

struct Link {
  Side client;
  Side server;
  /// What the client has sent lately, while a COMMIT is to be lost.
  std::string sent;
};

/// A COMMIT on its own, as a simple query of PostgreSQL's protocol.
constexpr std::string_view kCommit{
    "Q\0\0\0\x0b"
    "COMMIT\0",
    12};

int ConnectTo(const std::filesystem::path& target) {
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{.sun_family = AF_UNIX};
  std::strncpy(address.sun_path, target.c_str(), sizeof address.sun_path - 1);
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(descriptor);
    return -1;
  }
  fcntl(descriptor, F_SETFL, O_NONBLOCK);
  return descriptor;
}

/// Reads what `from` has for `to`, and writes what `to` waits for; false once either end has gone.
bool Pass(Side& from, Side& to, short fromEvents, short toEvents, std::string* seen = nullptr,
          bool writes = true) {
  if (fromEvents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[16384];
    const ssize_t got = read(from.descriptor, buffer, sizeof buffer);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return false;
    if (got > 0) to.pending.append(buffer, static_cast<std::size_t>(got));
    if (got > 0 && seen) seen->append(buffer, static_cast<std::size_t>(got));
  }
  // Written at once where it can be, rather than after another poll.
  if (writes && !to.pending.empty() && (toEvents & POLLOUT || fromEvents & POLLIN)) {
    const ssize_t sent = send(to.descriptor, to.pending.data(), to.pending.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (sent > 0) to.pending.erase(0, static_cast<std::size_t>(sent));
  }
  return true;
}

void End(Link& link) {
  close(link.client.descriptor);
  close(link.server.descriptor);
}

/// What to poll `side` for: reading while the other side's bytes have room, writing while its own wait.
short Wanted(const Side& side, const Side& other) {
  return static_cast<short>((other.pending.size() < kBufferBytes ? POLLIN : 0) |
                            (side.pending.empty() ? 0 : POLLOUT));
}

}  // namespace

TcpProxy::TcpProxy(std::filesystem::path target) : target_(std::move(target)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, generic, size) != 0 || getsockname(listener_, generic, &size) != 0 ||
      listen(listener_, 64) != 0 || pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error("Cannot start a proxy");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

TcpProxy::~TcpProxy() {
  stopping_ = true;
  SetMode(Mode::Drop);
  thread_.join();
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
}

void TcpProxy::LoseTheCommitAfter(std::string marker) {
  const std::lock_guard lock(mutex_);
  marker_ = std::move(marker);
  lost_ = false;
}

void TcpProxy::CutBefore(std::string marker) {
  const std::lock_guard lock(mutex_);
  cutMarker_ = std::move(marker);
  cut_ = false;
}

void TcpProxy::Hold() { SetMode(Mode::Hold); }
void TcpProxy::Drop() { SetMode(Mode::Drop); }
void TcpProxy::Resume() { SetMode(Mode::Forward); }

void TcpProxy::SetMode(Mode mode) {
  mode_ = mode;
  const char wake = 0;
  [[maybe_unused]] const ssize_t written = write(wake_[1], &wake, 1);
}

void TcpProxy::Run() {
  std::list<Link> links;
  while (!stopping_) {
    const Mode mode = mode_;
    if (mode == Mode::Drop) {
      for (Link& link : links) End(link);
      links.clear();
    }
    // On a hold, only a change of mode is heard: bytes and new connections wait in the kernel.
    std::vector<pollfd> polled{{wake_[0], POLLIN, 0}};
    if (mode != Mode::Hold) polled.push_back({listener_, POLLIN, 0});
    if (mode == Mode::Forward) {
      for (const Link& link : links) {
        polled.push_back({link.client.descriptor, Wanted(link.client, link.server), 0});
        polled.push_back({link.server.descriptor, Wanted(link.server, link.client), 0});
      }
    }
    if (poll(polled.data(), polled.size(), -1) < 0 && errno != EINTR) break;
    if (polled[0].revents) {
      char drained[64];
      while (read(wake_[0], drained, sizeof drained) > 0) {
      }
      continue;
    }
    if (mode == Mode::Hold) continue;
    if (polled[1].revents & POLLIN) {
      const int accepted = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (accepted >= 0) {
        const int upstream = mode == Mode::Forward ? ConnectTo(target_) : -1;
        if (upstream < 0) {
          close(accepted);
        } else {
          links.push_back({{accepted, {}}, {upstream, {}}});
        }
      }
    }
    if (mode != Mode::Forward) continue;
    std::size_t at = 2;
    for (auto link = links.begin(); link != links.end(); at += 2) {
      // A link taken just now has no place in this poll yet.
      if (at >= polled.size()) break;
      const short clientEvents = polled[at].revents;
      const short serverEvents = polled[at + 1].revents;
      std::string marker, cutMarker;
      {
        const std::lock_guard lock(mutex_);
        marker = marker_;
        cutMarker = cutMarker_;
      }
      if (marker.empty() && cutMarker.empty()) link->sent.clear();
      const bool watches = !marker.empty() || !cutMarker.empty();
      // Where the link is to be cut before the marker, what comes is looked at before it goes on.
      bool passed = Pass(link->client, link->server, clientEvents, serverEvents,
                         watches ? &link->sent : nullptr, cutMarker.empty());
      if (passed && !cutMarker.empty()) {
        if (link->sent.find(cutMarker) != std::string::npos) {
          {
            const std::lock_guard lock(mutex_);
            cutMarker_.clear();
          }
          cut_ = true;
          passed = false;
        } else {
          passed = Pass(link->client, link->server, 0, POLLOUT);
          if (link->sent.size() > 2 * kBufferBytes) link->sent.erase(0, link->sent.size() - cutMarker.size());
        }
      }
      if (passed && !marker.empty()) {
        const std::size_t marked = link->sent.find(marker);
        if (marked != std::string::npos && link->sent.find(kCommit, marked) != std::string::npos) {
          // The COMMIT goes on whole, and its answer never comes back.
          while (!link->server.pending.empty()) {
            const ssize_t sent = send(link->server.descriptor, link->server.pending.data(),
                                      link->server.pending.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EINTR) break;
            if (sent > 0) link->server.pending.erase(0, static_cast<std::size_t>(sent));
          }
          {
            const std::lock_guard lock(mutex_);
            marker_.clear();
          }
          lost_ = true;
          passed = false;
        } else if (marked == std::string::npos && link->sent.size() > 2 * kBufferBytes) {
          link->sent.erase(0, link->sent.size() - marker.size());
        }
      }
      if (passed && Pass(link->server, link->client, serverEvents, clientEvents)) {
        ++link;
      } else {
        End(*link);
        link = links.erase(link);
      }
    }
  }
  for (Link& link : links) End(link);
}

}  // namespace tavomi::test
