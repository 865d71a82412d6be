#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// What the tests need to run the real engines beside the server.
namespace tavomi::test {

/// Binds a socket to a free port of loopback without listening, so that nobody else is given the port while
/// `reservation` stays open, though a server with SO_REUSEADDR may listen on it. Gives the port.
int ReservePort(int& reservation);

/// As root, hands `folder` to the user `nobody`, as whom `Spawn` runs what refuses to run as root.
void HandToOrdinaryUser(const std::filesystem::path& folder);

/// Starts `command` with its standard output discarded, as `nobody` when root. It is killed with the test's
/// own process.
pid_t Spawn(const std::vector<std::string>& command);

}  // namespace tavomi::test
