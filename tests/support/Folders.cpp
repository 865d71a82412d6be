#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>

namespace tavomi::test {

std::filesystem::path AssetsDir() { return ASSETS_DIR; }
std::filesystem::path SourceDir() { return SOURCE_DIR; }
std::filesystem::path BuildDir() { return BUILD_DIR; }

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "tavomi-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tavomi::test
