#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Random.h"
#include "support/Folders.h"

namespace tavomi::test {

class Process;
using Json = nlohmann::json;

struct RoamOptions {
  std::uint64_t seed = 1;
  /// Game time to roam for.
  double seconds = 60;
  /// Empty: no service.
  std::string server;
  /// Starts past the age gate, the consent form and the tutorials; otherwise as a new player.
  bool veteran = true;
  /// Every command sent, one a line, for piping into tavomi-drive. Nothing when empty.
  std::filesystem::path commandLog;
};

struct RoamReport {
  double seconds = 0;
  int actions = 0;
  int matches = 0;
  int restarts = 0;
  std::set<std::string> scenes;
  std::set<std::string> kinds;
  /// Control names seen, by scene.
  std::map<std::string, std::set<std::string>> controls;
  /// {game seconds, resident KiB} of the driver at intervals.
  std::vector<std::pair<double, long>> memory;
};

/// A seeded random player of the real game, in a tavomi-drive of its own: taps, drags, swipes, the back
/// key, focus and minimising, typed text, across every scene and kind of match. It fails, with the seed
/// and the last commands, on a crash, a hang, a crash report, something missing, or a screen that is stuck.
/// The same seed and options give the same commands, unless a server's timing differs.
class Roamer {
 public:
  explicit Roamer(RoamOptions options);
  ~Roamer();
  Roamer(const Roamer&) = delete;
  Roamer& operator=(const Roamer&) = delete;

  /// Roams until the game time is spent. Throws `std::runtime_error` at the first fault.
  RoamReport Roam();
  /// Plays whole matches back to back by the menu, sampling memory after each.
  RoamReport PlayMatches(int count);

  // Roaming in turns with another player, after meeting in a versus match.
  void Meet(const std::string& variation, const std::string& name);
  bool InMatch();
  void Wait(double seconds);
  /// One touch or gesture, and the time after it.
  void Turn();
  /// Back to the main menu, and the last checks.
  RoamReport Finish();
  double Seconds() const { return report_.seconds; }

 private:
  void Start();
  void Restart();
  Json Exchange(const std::string& command);
  /// Opens the game again when it has quit.
  Json Send(const std::string& command, bool mayRefuse = false);
  Json Look();
  void Step(double seconds);
  void Touch(const char* event, double x, double y);

  void Act(const Json& look);
  void ActInMatch(const Json& look);
  void PlayMove(const Json& look);
  void Drag(double fromX, double fromY, double toX, double toY, int frames);
  void Watch(const Json& look);
  /// Makes its way back to the main menu, as a player would, or fails.
  void GoHome();
  void CheckReports();
  void SampleMemory();
  [[noreturn]] void Fail(const std::string& what);

  RoamOptions options_;
  Random random_;
  TempDir dataDir_;
  std::unique_ptr<Process> driver_;
  double clockAhead_ = 0;

  RoamReport report_;
  std::deque<std::string> recent_;
  Json lastLook_;
  std::ofstream log_;

  /// The last state that differed, and when.
  std::string signature_;
  double changedAt_ = 0;
  bool wasOver_ = false;
  double nextHome_ = 150, nextSample_ = 0;
  std::size_t missingSeen_ = 0;

  std::atomic<bool> hung_ = false;
  std::atomic<bool> stopWatchdog_ = false;
  std::atomic<std::int64_t> waitingSince_ = 0;
  std::atomic<int> watchedPid_ = 0;
  std::thread watchdog_;
};

}  // namespace tavomi::test
