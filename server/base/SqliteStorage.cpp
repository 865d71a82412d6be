#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "server/base/Storage.h"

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

void Check(int status) {
  if (status != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errstr(status));
}

/// Held open for as long as the storage lives, so that flushing it never needs a descriptor that connections
/// may have taken.
bool FlushFile(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool flushed = fdatasync(descriptor) == 0;
  close(descriptor);
  return flushed;
}

/// Held open for as long as the storage lives, so that flushing it never needs a descriptor that connections
/// may have taken.
class HeldFile {
 public:
  explicit HeldFile(std::filesystem::path file)
      : file_(std::move(file)), descriptor_(open(file_.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~HeldFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool Flush() const { return descriptor_ >= 0 ? fdatasync(descriptor_) == 0 : FlushFile(file_); }

 private:
  std::filesystem::path file_;
  int descriptor_;
};

/// Servers hold the data folder shared, and a copy holds it alone: a copy must not take what a server is
/// halfway through writing, nor leave behind what one writes after it. The lock is on the folder itself, and
/// goes with the process however it ends.
class FolderLock {
 public:
  FolderLock(const std::filesystem::path& folder, SqliteUse use)
      : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ < 0)
      throw std::runtime_error(fmt::format("Cannot open {}: {}", folder.string(), std::strerror(errno)));
    if (flock(descriptor_, (use == SqliteUse::Copy ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor_);
    if (error != EWOULDBLOCK)
      throw std::runtime_error(fmt::format("Cannot lock {}: {}", folder.string(), std::strerror(error)));
    if (use == SqliteUse::Copy)
      throw std::runtime_error(fmt::format(
          "A tavomi-server still serves from {}: stop it first, so that the copy has all that it wrote",
          folder.string()));
    throw std::runtime_error(
        fmt::format("{} is being copied to PostgreSQL: serve once the copy has ended", folder.string()));
  }
  ~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

/// SQLite reads $1 as a name, numbered in the order of first use; ?1 is the first parameter wherever it is.
std::string Numbered(std::string_view statement) {
  std::string numbered(statement);
  for (char& c : numbered) {
    if (c == '$') c = '?';
  }
  return numbered;
}

class Statement final : public Sql::Cursor {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

  bool Next() override {
    const int status = sqlite3_step(statement_.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
  }

  std::string Text(int column) const override {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
  }

  std::int64_t Integer(int column) const override { return sqlite3_column_int64(statement_.get(), column); }

  void Bind(int index, std::string_view text) {
    // A null pointer would bind NULL, not the empty text.
    const char* bytes = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement_.get(), index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  }

  void Bind(int index, std::int64_t number) { Check(sqlite3_bind_int64(statement_.get(), index, number)); }

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

/// A commit only appends to the write-ahead log, which survives a kill; waiting for the disk, which survives
/// a power cut too, is shared between writers and done off the I/O thread. The log stays open for it from the
/// start, so that a flush never waits for a descriptor that the connections may have taken.
class SqliteStorage final : public Storage {
 public:
  SqliteStorage(const std::filesystem::path& dataDir, Workers& workers, SqliteUse use)
      : connection_(nullptr, sqlite3_close), workers_(workers) {
    if (!dataDir.empty()) lock_.emplace(dataDir, use);
    const std::string file = dataDir.empty() ? ":memory:" : (dataDir / kFileName).string();
    if (!dataDir.empty()) writeAheadLog_ = (dataDir / kFileName).concat("-wal");
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(status);
    // Temporary tables and statement journals in memory take no file descriptor.
    RunScript(
        "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
        "PRAGMA temp_store = MEMORY");
    const std::int64_t version = Integer("PRAGMA user_version");
    if (version > kSchemaVersion) throw std::runtime_error("The data was written by a newer tavomi-server");
    if (version == 0) RunScript(kSchema);
    // The log stays while a connection has the database open, and SQLite empties it rather than removing it.
    if (!writeAheadLog_.empty()) heldLog_ = std::make_shared<HeldFile>(writeAheadLog_);
  }

  void WhenOnDisk(std::function<void(bool)> done) override {
    if (writeAheadLog_.empty()) return done(true);
    waiting_.push_back(std::move(done));
    if (!flushing_) Flush();
  }

  std::int64_t Changes() const override { return sqlite3_total_changes64(connection_.get()); }

  Rows Execute(const char* statement, std::span<const Parameter> parameters) override {
    auto rows = std::make_unique<Statement>(Prepare(statement));
    int index = 0;
    for (const Parameter& parameter : parameters) {
      std::visit([&](const auto& value) { rows->Bind(++index, value); }, parameter);
    }
    return Rows(std::move(rows));
  }

 protected:
  void Begin() override { Run("BEGIN IMMEDIATE"); }
  void Commit() override { Run("COMMIT"); }
  void RollBack() override {
    // Some failures have rolled back already, so the result says nothing.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

 private:
  void RunScript(const char* script) {
    Check(sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr));
  }

  sqlite3_stmt* Prepare(const char* statement) {
    if (const auto known = prepared_.find(statement); known != prepared_.end()) return known->second.get();
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v3(connection_.get(), Numbered(statement).c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                             &prepared, nullptr));
    prepared_.try_emplace(statement, prepared, sqlite3_finalize);
    return prepared;
  }

  void Flush() {
    flushing_ = true;
    const auto stored = std::make_shared<bool>();
    workers_.Run(
        Lane::Disk, [stored, log = heldLog_] { *stored = log->Flush(); },
        [this, stored, writers = std::exchange(waiting_, {})] {
          if (!*stored) log::Error("Cannot flush {}", writeAheadLog_.string());
          for (const auto& done : writers) done(*stored);
          flushing_ = false;
          if (!waiting_.empty()) Flush();
        });
  }

  std::optional<FolderLock> lock_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> prepared_;
  std::filesystem::path writeAheadLog_;
  std::shared_ptr<const HeldFile> heldLog_;
  Workers& workers_;
  std::vector<std::function<void(bool)>> waiting_;
  bool flushing_ = false;
};

}  // namespace

std::unique_ptr<Storage> OpenSqlite(const std::filesystem::path& dataDir, Workers& workers, SqliteUse use) {
  return std::make_unique<SqliteStorage>(dataDir, workers, use);
}

std::int64_t BackUpSqlite(const std::filesystem::path& dataDir, const std::filesystem::path& to) {
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  const std::filesystem::path file = dataDir / kFileName;
  const auto open = [](const std::filesystem::path& path, int flags) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    Connection connection(opened, sqlite3_close);
    if (status != SQLITE_OK)
      throw std::runtime_error(fmt::format("Cannot open {}: {}", path.string(),
                                           opened ? sqlite3_errmsg(opened) : sqlite3_errstr(status)));
    return connection;
  };
  if (!std::filesystem::exists(file))
    throw std::runtime_error(fmt::format("There is no {} in {}", kFileName, dataDir.string()));
  // Put in place of the database or its log, the backup would destroy what it copies.
  const std::filesystem::path target = std::filesystem::weakly_canonical(to);
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (target == std::filesystem::weakly_canonical(file).concat(suffix))
      throw std::runtime_error(fmt::format("{} is the database itself", to.string()));
  }
  // Never made here: a mistyped folder must not give an empty backup.
  const Connection from = open(file, SQLITE_OPEN_READWRITE);
  Check(sqlite3_busy_timeout(from.get(), 2000));
  std::filesystem::path part = to;
  part += ".part";
  std::filesystem::remove(part);
  std::int64_t pages = 0;
  {
    const Connection into = open(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const std::unique_ptr<sqlite3_backup, int (*)(sqlite3_backup*)> backup(
        sqlite3_backup_init(into.get(), "main", from.get(), "main"), sqlite3_backup_finish);
    if (!backup) throw std::runtime_error(fmt::format("Cannot back up: {}", sqlite3_errmsg(into.get())));
    // All pages in one step, under one read of the log: servers write on meanwhile, and none of it is half
    // in.
    int status = SQLITE_OK;
    for (int tries = 0; (status = sqlite3_backup_step(backup.get(), -1)) != SQLITE_DONE; ++tries) {
      if ((status != SQLITE_BUSY && status != SQLITE_LOCKED) || tries == 100) {
        std::filesystem::remove(part);
        throw std::runtime_error(fmt::format("Cannot back up: {}", sqlite3_errstr(status)));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pages = sqlite3_backup_pagecount(backup.get());
  }
  if (!FlushFile(part)) throw std::runtime_error(fmt::format("Cannot flush {}", part.string()));
  std::filesystem::rename(part, to);
  FlushFile(std::filesystem::absolute(to).parent_path());
  return pages;
}

}  // namespace tavomi::server
