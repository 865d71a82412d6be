#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "drive/DeviceClocks.h"
#include "drive/Options.h"
#include "engine/draw/Bitmap.h"
#include "engine/window/FramePacer.h"

namespace tavomi {
class Offscreen;
}

namespace tavomi::drive {

/// The real game without a window, played by the text commands of docs/testing.md.
/// Time stands still between commands. Like the engine, one exists in a process at a time.
class Driver : private Tracked {
 public:
  /// Runs the first frame, so that the first scene stands.
  explicit Driver(const Options& options);
  ~Driver();

  /// One line of JSON for one line of input; a mistake is answered, never thrown.
  std::string Execute(std::string_view line);

  // For the commands.

  /// Stops early when the game asks to quit.
  void RunFrames(int count);
  void Step(double seconds);
  /// Draws the frame. Only the first call sets drawing up.
  Bitmap Draw();
  void SaveShot(const std::filesystem::path& file);

  /// How often the device was asked to vibrate.
  int Vibrations() const { return vibrations_; }
  /// The clips played since the start.
  const std::vector<std::string>& Sounds() const { return sounds_; }

  const Options options;
  DeviceClocks clocks;
  Game game;

 private:
  /// Lets what the services have sent, and their answers to open requests, reach the next frame.
  void AwaitServices();

  int vibrations_ = 0;
  std::vector<std::string> sounds_;
  FramePacer pacer_;
  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace tavomi::drive
