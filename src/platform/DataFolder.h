#pragma once

#include <filesystem>

#include "platform/base/FileDescriptor.h"

namespace tavomi {

/// "tavomi" in $XDG_DATA_HOME, or else in ~/.local/share.
std::filesystem::path DefaultDataDir();

/// Makes the data folder and keeps other copies of the game out of it, as they would overwrite each
/// other's progress. The system releases the lock however the process ends.
class DataFolderLock {
 public:
  /// Throws std::runtime_error with a message for the player.
  explicit DataFolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor file_;
};

}  // namespace tavomi
