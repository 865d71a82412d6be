#pragma once

#include <filesystem>

namespace tavomi::test {

/// The built, read-only assets.
std::filesystem::path AssetsDir();
/// The root of the checkout; sample files lie in tests/fixtures.
std::filesystem::path SourceDir();
/// Where the built programs lie.
std::filesystem::path BuildDir();

/// A new, empty folder that is removed with this object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tavomi::test
