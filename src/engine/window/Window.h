#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Lifetime.h"
#include "engine/window/Rumble.h"
#include "engine/window/Surface.h"
#include "engine/window/WindowEvents.h"

namespace tavomi {

/// The game's window, its sound and its main loop. The picture keeps the shape that it starts with, between
/// bars if need be, and is drawn at the display's real resolution. The screen stays awake meanwhile.
class Window : private Tracked {
 public:
  /// Without a size it is 9:16 and fits the display. Throws std::runtime_error with a message for the player.
  Window(Engine& engine, const std::string& title, std::optional<WindowSize> size);

  /// Runs frames, at most 60 a second, until the engine is asked to quit. A frame that would show just
  /// what the window shows is not drawn, and the loop then keeps time by the clock alone.
  void Run();
  /// How many frames were drawn and shown so far.
  int Presents() const { return surface_.Presents(); }

 private:
  void SetIcon();
  void PollEvents();
  void FitPicture();

  Engine& engine_;
  Video video_{Video::Kind::Display};
  WindowSize shape_;
  Surface surface_;
  /// In the window's pixels, from its top left.
  Rect picture_;
  WindowEvents events_;
  AudioDevice speakers_;
  Rumble rumble_;
};

}  // namespace tavomi
