#pragma once

#include <array>
#include <optional>

#include "board/tiles/TileRef.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace tavomi {

class gameConstructor;

/// Turns fingers into moves on the board: a tap takes a letter in or out, a drag onto the typing zone
/// puts it in that place, and a swipe sends the word. A second finger can only tap.
class NewMouseTouch : public Component {
 public:
  explicit NewMouseTouch(gameConstructor& game) : game_(game) {}

  void OnFrame() override;

 private:
  struct TouchData {
    int fingerID;
    /// In the world.
    Vec2 DownPos;
    double timeAtTouchDown;
    Ref<Object> touchDownObj;
    /// Set when that object is a tile.
    TileRef tile;
    bool DownIsBig;
  };

  void ProcessTouchDown(const Touch& touch);
  void ProcessTouchUp(const Touch& touch);
  /// Says whether what lies under the finger took the touch.
  bool Release(const TouchData& finger, Vec2 at, bool mayDrop);
  void TapRowLetter(int index);
  void Drop(const TileRef& tile, int index);
  bool IsSwipe(const TouchData& finger, Vec2 at) const;
  void ProcessDrag(const Touch& touch);
  void EndDrag();

  gameConstructor& game_;
  std::array<std::optional<TouchData>, 2> fingers_;
  Ref<Object> draggedObj_;
};

}  // namespace tavomi
