#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Folders.h"

namespace tavomi::test {

/// The real tavomi-server on a free port of loopback, with a data folder of its own. Link tavomi_test_server.
/// Its rate limits are out of the way and its password hashes cheap, unless `arguments` say otherwise.
/// Where OnPostgres(), it keeps its data in a new database of the shared PostgreSQL, unless `arguments`
/// name a `--database`.
class ServerProcess {
 public:
  /// Returns once the server listens; with a limit of `openFiles` open files, which it cannot raise, unless
  /// that is 0.
  explicit ServerProcess(std::vector<std::string> arguments = {}, int openFiles = 0);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return url_; }
  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

  /// As `kill -9`.
  void Kill();
  /// As `kill`; gives the exit status.
  int Stop();
  /// Starts it again, on the same port and data.
  void Start();
  /// Freezes and thaws the process: its connections stay open, but nothing is answered.
  void Freeze();
  void Thaw();

  struct Mail {
    std::string subject;
    /// With "\n" between its lines.
    std::string body;
  };
  /// The newest mail of the outbox, decoded; empty when there is none.
  Mail LastMail() const;
  /// The link in that mail; empty when there is none.
  std::string LastMailedLink() const;
  /// The bytes that it has stored lately: SQLite's log, or a dump of PostgreSQL's database.
  std::string StoredBytes() const;
  /// The connection string of its PostgreSQL database; empty on SQLite.
  const std::string& Database() const { return database_; }

 private:
  int End(int signal);

  std::vector<std::string> arguments_;
  int openFiles_ = 0;
  TempDir dataDir_;
  /// Keeps the port from being given to anyone else while the server is down.
  int reservation_ = -1;
  int port_ = 0;
  pid_t pid_ = 0;
  std::string url_;
  std::string database_;
};

}  // namespace tavomi::test
