#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/window/WindowSize.h"
#include "platform/Platform.h"

namespace tavomi {

/// The whole game without a window: the engine, the platform, the scenes and what connects the folders.
/// The player's program and the driver each run one. The first frame loads the first scene.
class Game {
 public:
  struct Options {
    PlatformOptions platform;
    std::uint64_t seed = 0;
    /// Its shape is read once, at the start; a window may then scale it.
    WindowSize screen;
  };

  /// Throws std::runtime_error with a message for the player.
  explicit Game(const Options& options);

  Engine engine;
  Platform& platform;
};

/// The folder "assets" beside the running program, as in a build folder; without one, where the installed
/// program's assets are.
std::filesystem::path DefaultAssetsDir();

}  // namespace tavomi
