#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace tavomi {

/// A log with one JSON value to a line that cannot fill the disk: a full file takes the place of
/// "<name>.old" and a new one begins. A failure to write is only logged.
class JsonLinesFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

  explicit JsonLinesFile(std::filesystem::path file, std::uintmax_t byteLimit = kDefaultLimit);

  void Append(const nlohmann::json& value) const;

 private:
  std::filesystem::path file_;
  std::uintmax_t byteLimit_;
};

}  // namespace tavomi
