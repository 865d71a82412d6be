#pragma once

#include <string>

/// What the service manager hears of the server where it started it (NOTIFY_SOCKET); elsewhere these do
/// nothing.
namespace tavomi::server::systemd {

/// It listens on `url`: units ordered after it may start.
void Ready(const std::string& url);
/// It finishes what it was doing and ends.
void Stopping();
/// Why it cannot start, for the last lines of `systemctl status`; waits until the manager has read it, as the
/// process ends next and the manager takes a message only from a process that is still there.
void Refused(const std::string& reason);

}  // namespace tavomi::server::systemd
