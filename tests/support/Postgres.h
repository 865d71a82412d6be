#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/Folders.h"

struct pg_conn;

namespace tavomi::test {

/// A real PostgreSQL 15, made with initdb in a folder of its own and reached through a socket there. As root,
/// which PostgreSQL refuses to run as, it runs as the user `nobody`. It stops with this object, or with the
/// test's own process.
class Postgres {
 public:
  Postgres();
  ~Postgres();
  Postgres(const Postgres&) = delete;
  Postgres& operator=(const Postgres&) = delete;

  /// The one that the tests of this process share, started when first asked for.
  static Postgres& Shared();

  /// Makes an empty database, and gives its connection string.
  std::string NewDatabase();
  /// The connection string of a database, without a password: none is needed on the socket.
  std::string Connection(const std::string& database) const;
  /// What the database holds, as pg_dump writes it.
  std::string Dump(const std::string& connection) const;
  /// The Unix socket on which it listens.
  std::filesystem::path Socket() const { return folder_.Path() / ".s.PGSQL.5432"; }

  /// How it goes down: as `pg_ctl stop -m fast` and `-m immediate` have it, or killed with all its processes.
  /// The last two are crashes: it recovers on starting, and its unlogged tables are empty.
  enum class Shutdown { Fast, Immediate, Killed };
  /// Ends every connection, and comes back with the same databases after `away`.
  void Restart(std::chrono::milliseconds away = {}, Shutdown shutdown = Shutdown::Fast);

 private:
  void Start();
  void Stop(Shutdown shutdown = Shutdown::Fast);

  TempDir folder_;
  pid_t pid_ = 0;
  int databases_ = 0;
};

/// A connection of the test's own, which holds what it locks until it ends.
class PostgresLink {
 public:
  explicit PostgresLink(const std::string& connection);
  ~PostgresLink();
  PostgresLink(const PostgresLink&) = delete;
  PostgresLink& operator=(const PostgresLink&) = delete;

  /// Runs a statement, and gives the first value of its answer.
  std::string Run(const std::string& statement);

 private:
  pg_conn* link_;
};

/// Whether the tests of this process run their servers on PostgreSQL, as ctest's `cluster` label asks.
bool OnPostgres();

}  // namespace tavomi::test
