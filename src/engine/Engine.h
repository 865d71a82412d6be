#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/MainQueue.h"

namespace tavomi {

/// Runs the frames, and owns every object and every `Global`. One exists at a time.
/// It needs no window: whoever owns it decides when frames pass and whether they are drawn.
/// Its frame loop, in engine/loop, reaches into every part of the engine, which all reach this header.
class Engine {
 public:
  struct Options {
    std::filesystem::path assetsDir;
    std::uint64_t seed = 0;
  };

  static constexpr float kFrameSeconds = 1.f / 60;

  explicit Engine(Options options);
  Engine() : Engine(Options{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();

  /// Runs one frame of that length in real time.
  void Frame(float seconds = kFrameSeconds);
  /// Runs that many seconds of ordinary frames.
  void Step(float seconds);

  /// Tell every live component, when the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Minimising cancels the touches, takes the focus and pauses. Until the window is restored, a frame
  /// only delivers the answers of services, and the clocks stand still.
  void SetMinimised(bool minimised);
  bool IsMinimised() const { return minimised_; }
  /// Something that is no part of the game fills the window, as an ad does. The game is paused and without
  /// the focus, and its clock stands still whatever the time scale; frames and real time go on.
  void SetCovered(bool covered);

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  MainQueue& Queue() { return queue_; }
  const std::filesystem::path& AssetsDir() const { return options_.assetsDir; }
  std::uint64_t Seed() const { return options_.seed; }

 private:
  void AnnounceChanges();

  Options options_;
  MainQueue queue_;
  bool paused_ = false;
  bool focused_ = true;
  bool minimised_ = false;
  bool covered_ = false;
  /// What the components were last told.
  bool toldPaused_ = false, toldFocused_ = true;
  bool quitRequested_ = false;
};

}  // namespace tavomi
