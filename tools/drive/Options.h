#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/WindowSize.h"

namespace tavomi::drive {

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::uint64_t seed = 0;
  std::string server;
  WindowSize size;
  std::string locale;
  double clockAhead = 0;
  bool veteran = false;
  bool realtime = false;
};

/// From the arguments after the program's name. Prints the help and gives nothing when that is asked
/// for; throws std::runtime_error for a mistake.
std::optional<Options> ParseOptions(std::vector<std::string> arguments);

}  // namespace tavomi::drive
