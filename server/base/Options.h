#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavomi::server {

/// What the command line chooses; docs/server.md explains each.
struct Options {
  std::string listen = "127.0.0.1:7453";
  /// Without one, nothing is stored and no mail is sent.
  std::filesystem::path dataDir;
  /// A libpq connection string; empty for SQLite in `dataDir`.
  std::string database;
  std::string publicUrl;
  std::string certificate;
  std::string key;
  /// Connections come from a load balancer, and begin with a PROXY header that names the client.
  bool proxyProtocol = false;

  std::string smtpUrl;
  std::string smtpUser;
  std::string smtpPassword;
  std::string mailFrom = "tavomi@localhost";

  int signInsPerMinute = 30;
  int mailsPerHour = 10;
  int suggestionsPerHour = 120;
  int connectionsPerAddress = 64;
  /// Over all connections: three games with the most friends, and a hundred for each of the connections that
  /// an address may have.
  int listenersPerAccount = 1800;
  int listenersPerAddress = 6400;
  /// New connections from each network address, after the first `connectionsPerAddress`.
  int connectionsPerSecond = 8;
  /// All output that clients have not read yet, together.
  std::size_t unsentMib = 64;
  int linkSeconds = 3600;
  int silenceSeconds = 20;
  int abandonSeconds = 120;
  std::size_t passwordMemoryKib = 64 * 1024;
};

}  // namespace tavomi::server
