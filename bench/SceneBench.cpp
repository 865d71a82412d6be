// Loads every scene into a game that has just started, and prints the longest time in milliseconds that each
// took from the request to a drawn frame: "scene_load_ms NAME MS". The budget is 100 ms.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "support/Folders.h"

int main() {
  using namespace tavomi;
  constexpr int kTries = 3;

  std::vector<std::string> names;
  {
    const test::TempDir dir;
    drive::Driver driver({.dataDir = dir.Path(), .assetsDir = test::AssetsDir(), .size = {540, 960}});
    names = Scenes::Get().Names();
  }
  for (const std::string& name : names) {
    double longest = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      // A new player each time, so that the scene finds none of its pictures drawn before.
      const test::TempDir dir;
      drive::Driver driver(
          {.dataDir = dir.Path(), .assetsDir = test::AssetsDir(), .size = {540, 960}, .veteran = true});
      driver.Draw();
      const auto start = std::chrono::steady_clock::now();
      Scenes::Get().Load(name);
      driver.RunFrames(1);
      driver.Draw();
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, ms);
    }
    fmt::print("scene_load_ms {} {:.1f}\n", name, longest);
  }
}
