#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/base/Host.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// Where all that lasts is kept: one SQLite file in the data folder, or a PostgreSQL database that any number
/// of processes share.
class Storage : public Sql {
 public:
  /// Calls `done` once everything committed so far is on the disk, or could not be put there.
  virtual void WhenOnDisk(std::function<void(bool stored)> done) = 0;
};

/// What a program does with the SQLite file of a data folder, which it holds as long as the storage lives.
enum class SqliteUse {
  /// Serves from it; others may too, but not while it is being copied.
  Serve,
  /// Reads it whole, with no server writing it meanwhile.
  Copy,
};

/// The file `tavomi.sqlite` in `dataDir`, made when it is missing; in memory when `dataDir` is empty.
/// Throws std::runtime_error, which says why, when the use of another program excludes `use`.
std::unique_ptr<Storage> OpenSqlite(const std::filesystem::path& dataDir, Workers& workers,
                                    SqliteUse use = SqliteUse::Serve);

/// Copies the SQLite database of `dataDir` to the new file `to`, as it is at one moment, while servers go on
/// writing it. Replaces `to` only once the copy is whole and on the disk. Gives the number of pages copied,
/// and throws std::runtime_error, which says why, when it fails.
std::int64_t BackUpSqlite(const std::filesystem::path& dataDir, const std::filesystem::path& to);
/// `connection` is what libpq takes: a postgresql:// URI or key=value pairs. The tables are made when they
/// are missing, and named in `made`.
std::unique_ptr<Storage> OpenPostgres(const std::string& connection,
                                      std::vector<std::string>* made = nullptr);

}  // namespace tavomi::server
