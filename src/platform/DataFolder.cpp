#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tavomi {
namespace {

namespace fs = std::filesystem;

fs::path LockFileIn(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error, "Cannot make the data folder " + folder.string());
  return folder / "lock";
}

}  // namespace

fs::path DefaultDataDir() {
  // The convention says to ignore a relative path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "tavomi";

  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set. Name a data folder with --data-dir.");
  return fs::path(home) / ".local/share/tavomi";
}

DataFolderLock::DataFolderLock(const fs::path& folder) : file_(LockFileIn(folder), O_RDWR | O_CREAT) {
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(file_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Tavomi is already running on the data folder " + folder.string() +
                             ". Close it first, or give this copy another folder with --data-dir.");
  }
}

}  // namespace tavomi
