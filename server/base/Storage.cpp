#include "server/base/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "engine/base/Log.h"

namespace tavomi::server {
namespace {

constexpr const char* kFileName = "tavomi.sqlite";
constexpr std::int64_t kSchemaVersion = 1;

constexpr const char* kSchema = R"(
  BEGIN;
  CREATE TABLE accounts (
    id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT, player TEXT UNIQUE,
    name TEXT NOT NULL DEFAULT '', verified INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE tokens (
    hash TEXT PRIMARY KEY, purpose INTEGER NOT NULL, subject TEXT NOT NULL, expires INTEGER NOT NULL);
  CREATE INDEX tokens_by_subject ON tokens (subject, purpose);
  CREATE INDEX tokens_by_expiry ON tokens (expires);
  CREATE TABLE user_numbers (
    number INTEGER PRIMARY KEY AUTOINCREMENT CHECK (number < 2147483648), account TEXT NOT NULL UNIQUE);
  CREATE TABLE leaves (path TEXT PRIMARY KEY, json TEXT NOT NULL) WITHOUT ROWID;
  CREATE TABLE players (id TEXT PRIMARY KEY, name TEXT NOT NULL, code_hash TEXT NOT NULL UNIQUE);
  CREATE TABLE scores (
    sequence INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, board TEXT NOT NULL,
    score INTEGER NOT NULL, UNIQUE (player, board));
  CREATE INDEX scores_by_rank ON scores (board, score DESC, sequence);
  CREATE TABLE achievements (player TEXT NOT NULL, id TEXT NOT NULL, PRIMARY KEY (player, id)) WITHOUT ROWID;
  CREATE TABLE saved_games (
    revision INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, name TEXT NOT NULL,
    modified INTEGER NOT NULL, description TEXT NOT NULL, base64 TEXT NOT NULL);
  CREATE INDEX saved_games_by_name ON saved_games (player, name);
  PRAGMA user_version = 1;
  COMMIT;
)";

bool FlushFile(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = fdatasync(descriptor) == 0;
  close(descriptor);
  return flushed;
}

}  // namespace

Storage::Storage(const std::filesystem::path& dataDir, Workers& workers)
    : Sql(dataDir.empty() ? ":memory:" : (dataDir / kFileName).string()), workers_(workers) {
  if (!dataDir.empty()) writeAheadLog_ = (dataDir / kFileName).concat("-wal");
  RunScript("PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  const std::int64_t version = Integer("PRAGMA user_version");
  if (version > kSchemaVersion) throw std::runtime_error("The data was written by a newer tavomi-server");
  if (version == 0) RunScript(kSchema);
}

void Storage::WhenOnDisk(std::function<void(bool)> done) {
  if (writeAheadLog_.empty()) return done(true);
  waiting_.push_back(std::move(done));
  if (!flushing_) Flush();
}

void Storage::Flush() {
  flushing_ = true;
  const auto stored = std::make_shared<bool>();
  workers_.Run(
      Lane::Disk, [stored, file = writeAheadLog_] { *stored = FlushFile(file); },
      [this, stored, writers = std::exchange(waiting_, {})] {
        if (!*stored) log::Error("Cannot flush {}", writeAheadLog_.string());
        for (const auto& done : writers) done(*stored);
        flushing_ = false;
        if (!waiting_.empty()) Flush();
      });
}

}  // namespace tavomi::server
