// Plays the busiest match (BusiestMatch.h) in a real 540 x 960 window, and prints how many frames a second it
// showed and how much memory the process holds. With --empty, the same of a window that shows nothing. Needs
// a display.
#include <SDL.h>
#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

#include "BusiestMatch.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/window/Window.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

/// The warm-up lets the atlas take in what the busy match shows.
constexpr double kWarmUpSeconds = 5, kMeasuredSeconds = 10;

/// Counts the frames after the warm-up, and ends the run.
class FrameCounter : public Component {
 public:
  void OnFrame() override {
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(last_, now);
    if (frames_ < 0 && now - begun_ >= std::chrono::duration<double>(kWarmUpSeconds)) {
      frames_ = 0;
      start_ = now;
    } else if (frames_ >= 0) {
      ++frames_;
      // Two frames' time between frames is one frame not shown.
      if (now - last > std::chrono::duration<double>(1.5 / 60)) ++late_;
      seconds_ = std::chrono::duration<double>(now - start_).count();
      if (seconds_ >= kMeasuredSeconds) Engine::Get().RequestQuit();
    }
  }
  double PerSecond() const { return frames_ / seconds_; }
  int Late() const { return late_; }

 private:
  std::chrono::steady_clock::time_point begun_ = std::chrono::steady_clock::now(), start_, last_;
  int frames_ = -1, late_ = 0;
  double seconds_ = 0;
};

/// Plays the player's part before each frame.
class Player : public Component {
 public:
  explicit Player(bench::BusiestMatch& match) : match_(match) {}
  void OnFrame() override { match_.Play(); }

 private:
  bench::BusiestMatch& match_;
};

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

std::string GraphicsRenderer() {
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRenderer = 0x1F01;
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(kRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "not OpenGL";
}

void Play(Engine& engine) {
  Window window(engine, "Tavomi", WindowSize{540, 960});
  FrameCounter& counter = Object::Create("FrameCounter").Add<FrameCounter>();
  const std::string renderer = GraphicsRenderer();
  window.Run();
  fmt::print("frames_per_second {:.1f}\nlate_frames {}\nresident_mb {:.1f}\nrenderer {}\n",
             counter.PerSecond(), counter.Late(), ResidentMegabytes(), renderer);
}

}  // namespace
}  // namespace tavomi

int main(int argc, char** argv) {
  using namespace tavomi;
  if (argc > 1 && std::string_view(argv[1]) == "--empty") {
    Engine engine({.assetsDir = test::AssetsDir()});
    Play(engine);
    return 0;
  }
  const test::TempDir dir;
  drive::Driver driver({.dataDir = dir.Path(),
                        .assetsDir = test::AssetsDir(),
                        .size = {540, 960},
                        .locale = "en",
                        .veteran = true});
  bench::BusiestMatch match(driver);
  Object::Create("Player").Add<Player>(match);
  Play(driver.game.engine);
  if (!match.Over()) return 0;
  fmt::print(stderr, "the match ended\n");
  return 1;
}
