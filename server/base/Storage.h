#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "server/base/Host.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// The server's one SQLite file. A commit only appends to the write-ahead log, which survives a kill;
/// waiting for the disk, which survives a power cut too, is shared between writers and done off the I/O
/// thread.
class Storage : public Sql {
 public:
  /// Lives in memory when `dataDir` is empty.
  Storage(const std::filesystem::path& dataDir, Workers& workers);

  /// Calls `done` once everything committed so far is on the disk, or could not be put there.
  void WhenOnDisk(std::function<void(bool stored)> done);

 private:
  void Flush();

  std::filesystem::path writeAheadLog_;
  Workers& workers_;
  std::vector<std::function<void(bool)>> waiting_;
  bool flushing_ = false;
};

}  // namespace tavomi::server
