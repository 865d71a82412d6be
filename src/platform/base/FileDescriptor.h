#pragma once

#include <filesystem>

namespace tavomi {

/// An open file that only this user may read, closed with this object.
class FileDescriptor {
 public:
  /// Takes the flags of open(2). Throws std::system_error.
  FileDescriptor(const std::filesystem::path& file, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace tavomi
