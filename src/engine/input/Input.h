#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace tavomi {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame. Points are screen pixels from the bottom left.
struct Touch {
  /// The same from `Began` to `Ended` or `Cancelled`; a later touch may have it again.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the last frame.
  Vec2 delta{0};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class EditKey {
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Enter,
  Tab,
  // With Shift: the caret moves, and the selection stretches from where it was.
  SelectLeft,
  SelectRight,
  SelectHome,
  SelectEnd,
  SelectAll,
  // With Ctrl: by words, or in a password across all of it.
  WordLeft,
  WordRight,
  SelectWordLeft,
  SelectWordRight,
  BackspaceWord,
  DeleteWord,
  Cut,
  Copy,
  Paste,
};

/// Typed or pasted text, or a key that edits it.
using Keystroke = std::variant<std::string, EditKey>;

struct WheelTurn {
  Vec2 position{0};
  /// Positive away from the player.
  float notches = 0;
};

/// What the player did for this frame. The mouse is a finger while its left button is down.
///
/// The window and the driver feed it at any time, and the game sees that from the next frame on.
/// A finger has one phase a frame, so a press and release that come together take two frames.
class Input {
 public:
  static Input& Get();

  /// In the order in which they began. A touch is listed for the last time in the frame it ends.
  std::span<const Touch> Touches() const { return touches_; }

  /// Whether the back key went down for this frame and nobody has taken it.
  bool BackPressed() const { return now_.back; }
  /// As `BackPressed`, but true for one caller only.
  bool TakeBack();
  /// While it is set, it gets the back key before anything else can.
  Callback<void()> BackCapture;

  std::span<const Keystroke> Keystrokes() const { return now_.keystrokes; }
  const WheelTurn& Wheel() const { return now_.wheel; }
  /// Where the middle button was clicked for this frame, which pastes the primary selection.
  const std::optional<Vec2>& MiddleClick() const { return now_.middleClick; }

  // Feeding. Moves and releases of a finger that is not down are dropped.

  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position);
  /// Breaks off every touch, as when the window is minimised.
  void CancelTouches();
  void PressBack() { next_.back = true; }
  void Type(Keystroke keystroke) { next_.keystrokes.push_back(std::move(keystroke)); }
  void TurnWheel(Vec2 position, float notches) { next_.wheel = {position, next_.wheel.notches + notches}; }
  void ClickMiddle(Vec2 position) { next_.middleClick = position; }

 private:
  friend class Engine;

  struct TouchEvent {
    int id;
    TouchPhase phase;
    Vec2 position;
  };
  struct Keys {
    bool back = false;
    std::vector<Keystroke> keystrokes;
    WheelTurn wheel;
    std::optional<Vec2> middleClick;
  };

  void BeginFrame();
  /// False when the event has to wait for the next frame.
  bool Apply(const TouchEvent& event);

  std::vector<Touch> touches_;
  std::vector<TouchEvent> waiting_;
  /// The fingers that are down once everything waiting has been applied.
  std::vector<int> held_;
  Keys now_, next_;
};

}  // namespace tavomi
