#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/base/Math.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace tavomi {

class Engine;

/// Turns the window's events into the engine's input, focus, pause and quit, and tells when the window's
/// picture must be drawn again.
class WindowEvents {
 public:
  explicit WindowEvents(Engine& engine) : engine_(engine) {}

  /// The window's size in points and in pixels, and the picture's box in pixels from the top left.
  void SetLayout(Vec2 points, Vec2 pixels, const Rect& picture);
  void Handle(const SDL_Event& event);
  /// Whether anything has happened to the window since the last call: uncovered, resized, focused, shown,
  /// moved to another display. Any of them may have spoilt or lost what it shows.
  bool TakeExposed() { return std::exchange(exposed_, false); }

 private:
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  Vec2 ToScreen(Vec2 point) const;

  Engine& engine_;
  Vec2 points_{1}, pixels_{1};
  Rect picture_;
  /// The small ids that the game knows the fingers on the glass by.
  std::map<std::int64_t, int> fingerIds_;
  /// The last key went down with Ctrl or the command key. A layout without Latin letters also types its
  /// letter then, which is a shortcut and no typing.
  bool shortcut_ = false;
  bool exposed_ = false;
};

}  // namespace tavomi
