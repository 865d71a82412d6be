// Runs the game in a real 540 x 960 window, and prints what it cost. Needs a display.
//   window_bench                 the busiest match (BusiestMatch.h): frames a second, late frames, CPU of a
//   frame
//                                and the memory that the process holds
//   window_bench --empty         the same of a window that shows nothing
//   window_bench --still SCREEN  a screen left alone (menu, store, settings, pause, result, lobby, loadout):
//   the share of
//                                a core that the process takes from 8 s after it opens for 10 s, and the
//                                frames that it drew then
//   window_bench --bare          the same of a plain SDL window that only clears and shows 60 frames a second
#include <SDL.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "BusiestMatch.h"
#include "board/gameConstructor.h"
#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "platform/Prefs.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace tavomi {
namespace {

/// The warm-up lets the atlas take in what the busy match shows.
constexpr double kWarmUpSeconds = 5, kMeasuredSeconds = 10;
/// A still screen has finished its animations by then.
constexpr double kSettlingSeconds = 8;

using Clock = std::chrono::steady_clock;

/// The processor time of every thread of the process, rasterisers included.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Measures from `from` seconds after it is made for `kMeasuredSeconds`, then says so.
class CpuSpan {
 public:
  explicit CpuSpan(double from) : from_(from) {}

  /// Call once a frame, with the frames shown so far; true once the span is over.
  bool Frame(int shown) {
    const double now = std::chrono::duration<double>(Clock::now() - begun_).count();
    if (start_ < 0 && now >= from_) {
      start_ = now;
      cpuAtStart_ = CpuSeconds();
      shownAtStart_ = shown;
    } else if (start_ >= 0 && now - start_ >= kMeasuredSeconds) {
      seconds_ = now - start_;
      cpu_ = CpuSeconds() - cpuAtStart_;
      shown_ = shown - shownAtStart_;
      return true;
    }
    return false;
  }
  void Print() const { fmt::print("cpu_percent {:.1f}\nframes_drawn {}\n", cpu_ / seconds_ * 100, shown_); }

 private:
  Clock::time_point begun_ = Clock::now();
  double from_, start_ = -1, cpuAtStart_ = 0, seconds_ = 0, cpu_ = 0;
  int shownAtStart_ = 0, shown_ = 0;
};

/// Ends the run once its span is over.
class CpuMeter : public Component {
 public:
  CpuMeter(const Window& window, CpuSpan& span) : window_(window), span_(span) {}
  void OnFrame() override {
    if (span_.Frame(window_.Presents())) Engine::Get().RequestQuit();
  }

 private:
  const Window& window_;
  CpuSpan& span_;
};

/// Counts the frames after the warm-up, and ends the run.
class FrameCounter : public Component {
 public:
  void OnFrame() override {
    const auto now = Clock::now();
    const auto last = std::exchange(last_, now);
    if (frames_ < 0 && now - begun_ >= std::chrono::duration<double>(kWarmUpSeconds)) {
      frames_ = 0;
      start_ = now;
      cpuAtStart_ = CpuSeconds();
    } else if (frames_ >= 0) {
      ++frames_;
      // Two frames' time between frames is one frame not shown.
      if (now - last > std::chrono::duration<double>(1.5 / 60)) ++late_;
      seconds_ = std::chrono::duration<double>(now - start_).count();
      if (seconds_ >= kMeasuredSeconds) {
        cpu_ = CpuSeconds() - cpuAtStart_;
        Engine::Get().RequestQuit();
      }
    }
  }
  double PerSecond() const { return frames_ / seconds_; }
  int Late() const { return late_; }
  double CpuMillisecondsPerFrame() const { return cpu_ * 1000 / frames_; }

 private:
  Clock::time_point begun_ = Clock::now(), start_, last_;
  int frames_ = -1, late_ = 0;
  double seconds_ = 0, cpuAtStart_ = 0, cpu_ = 0;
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
  fmt::print(
      "frames_per_second {:.1f}\nlate_frames {}\ncpu_ms_per_frame {:.2f}\nresident_mb {:.1f}\nrenderer {}\n",
      counter.PerSecond(), counter.Late(), counter.CpuMillisecondsPerFrame(), ResidentMegabytes(), renderer);
}

void Do(drive::Driver& driver, std::string_view command) {
  const std::string answer = driver.Execute(command);
  if (!answer.starts_with(R"({"ok":true)")) throw std::runtime_error(fmt::format("{}: {}", command, answer));
}

/// Leads a veteran from the main menu to each screen, as the player would or as the end-to-end tests do.
const std::map<std::string_view, std::function<void(drive::Driver&)>> kScreens = {
    {"menu", [](drive::Driver&) {}},
    {"store", [](drive::Driver& driver) { Do(driver, "open Store"); }},
    {"settings", [](drive::Driver& driver) { Do(driver, "open settings"); }},
    {"pause",
     [](drive::Driver& driver) {
       Do(driver, "match classic");
       Do(driver, "back");
     }},
    {"result",
     [](drive::Driver& driver) {
       Do(driver, "match classic");
       gameConstructor::Current()->stats.score = 1234;
       gameConstructor::Current()->ending.HandleGameOver();
     }},
    {"lobby", [](drive::Driver& driver) { Do(driver, "open multiplayerSelect"); }},
    // A classic match's loadout, with four badges to choose from and the coins for some, and an ad's offer.
    {"loadout",
     [](drive::Driver& driver) {
       for (int second = 0; second < 10 && (Data().words.IsBusy() || !Data().network.IsNetworkReachable());
            ++second) {
         driver.Step(1);
       }
       TavomiData& profile = Data().profile;
       profile.TotalScore = 80;
       profile.MaxBadges = 4;
       for (const BadgeId badge : {BadgeId::Wildcard, BadgeId::Tank, BadgeId::Chomp, BadgeId::Shield}) {
         profile.BadgesDataB[BadgeIndex(badge)] = true;
       }
       Data().SaveData();
       Prefs::SetInt(pref::kFirstRun, pref::kStageBadgeUsed);
       MatchMode::Current().ChooseSolo(GameModeKind::Classic, ChallengeType::None);
       Do(driver, "open singleplayerGame");
     }},
};

/// A plain window, drawn as the game's is, that only clears and shows its frames.
void Bare() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 540, 960, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) throw std::runtime_error(SDL_GetError());
  FramePacer pacer;
  CpuSpan span(kSettlingSeconds);
  for (int shown = 0; !span.Frame(shown); ++shown) {
    pacer.AwaitFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  span.Print();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

int Still(std::string_view screen) {
  const auto leadTo = kScreens.find(screen);
  if (leadTo == kScreens.end()) {
    fmt::print(stderr, "no screen {}\n", screen);
    return 2;
  }
  const test::TempDir dir;
  drive::Driver driver({.dataDir = dir.Path(),
                        .assetsDir = test::AssetsDir(),
                        .size = {540, 960},
                        .locale = "en",
                        .veteran = true});
  // Past the intro.
  driver.Step(3);
  leadTo->second(driver);
  Window window(driver.game.engine, "Tavomi", WindowSize{540, 960});
  CpuSpan span(kSettlingSeconds);
  Object& meter = Object::Create("CpuMeter");
  meter.KeepAcrossScenes();
  meter.Add<CpuMeter>(window, span);
  test::Process empty(std::filesystem::read_symlink("/proc/self/exe"), {"--bare"});
  window.Run();
  span.Print();
  fmt::print("scene {}\n", Scenes::Get().ActiveName());
  while (const auto line = empty.ReadLine()) fmt::print("empty_{}\n", *line);
  return empty.Finish();
}

}  // namespace
}  // namespace tavomi

int main(int argc, char** argv) {
  using namespace tavomi;
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "--empty") {
    Engine engine({.assetsDir = test::AssetsDir()});
    Play(engine);
    return 0;
  }
  if (mode == "--bare") {
    Bare();
    return 0;
  }
  if (mode == "--still" && argc > 2) return Still(argv[2]);
  if (!mode.empty()) {
    fmt::print(stderr, "Usage: window_bench [--empty | --bare | --still SCREEN]\n");
    return 2;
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
