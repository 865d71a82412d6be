#pragma once

#include <filesystem>
#include <string_view>

namespace tavomi {

/// The bytes of a large read-only asset, without a copy of them. The file must not shrink meanwhile.
class MappedFile {
 public:
  /// Throws std::system_error, whose message names the file.
  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace tavomi
