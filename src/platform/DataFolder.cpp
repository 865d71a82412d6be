#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace tavomi {
namespace {

namespace fs = std::filesystem;

/// Says what the player can do about a folder that cannot be used.
[[noreturn]] void Refuse(const fs::path& folder, const std::error_code& error) {
  throw std::runtime_error("Cannot write to the data folder " + folder.string() + " (" + error.message() +
                           "), where progress is kept. Make it writable, or give another with --data-dir.");
}

FileDescriptor OpenLock(const fs::path& folder) {
  std::error_code error;
  // A folder of the game's own is for this user's eyes only, as the desktop's convention wants.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) Refuse(folder, error);
  // A lock kept from before would open in a folder made read-only since, where no save can replace its file.
  if (access(folder.c_str(), W_OK | X_OK) != 0) Refuse(folder, {errno, std::generic_category()});
  try {
    return FileDescriptor(folder / "lock", O_RDWR | O_CREAT);
  } catch (const std::system_error& failure) {
    Refuse(folder, failure.code());
  }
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

DataFolderLock::DataFolderLock(const fs::path& folder) : file_(OpenLock(folder)) {
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(file_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Tavomi is already running on the data folder " + folder.string() +
                             ". Close it first, or give this copy another folder with --data-dir.");
  }
}

}  // namespace tavomi
