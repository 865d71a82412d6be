#pragma once

#include <array>

#include "engine/anim/Tween.h"
#include "widgets/Theme.h"

namespace tavomi {

class Image;
class RoundedRect;

/// The two theme tiles, dark and light, with a check mark on the chosen one. A choice repaints the whole
/// screen at once.
class themeSpriteSelector : public Component {
 public:
  static constexpr float kBlockSeconds = 0.2f;

  themeSpriteSelector();

  /// A release on a tile after a press on it.
  void Choose(ThemeMode theme);

 private:
  struct Tile {
    RoundedRect* ring = nullptr;
    Object* check = nullptr;
  };

  void AddTile(ThemeMode theme, Vec2 position);
  void ShowChosen(ThemeMode theme, bool popCheck);

  std::array<Tile, 2> tiles_;
  /// Shared by both tiles.
  bool Pressable = true;
};

/// The carousel of the two tile sets, paged by its arrows and by dragging a page. Each arrow waits for its
/// own last turn; the check mark follows the set that "tilemode" names.
class tilesSettingHandler : public Component {
 public:
  static constexpr float kPageOut = 1100;

  tilesSettingHandler();

  /// Whether the page turned: false while that arrow's last turn is under way or for a "tilemode" that
  /// names no set.
  bool OnNext() { return Turn(+1); }
  bool OnPrev() { return Turn(-1); }
  /// Before the panel slides in and out.
  void PrepareToEnter() { Prepare(-kPageOut); }
  void PrepareToExit() { Prepare(kPageOut); }
  /// The page of the set that "tilemode" names, if it names one.
  Object* ShownPage() const;

 private:
  Object& AddPage(int tileMode);
  bool Turn(int direction);
  void Prepare(float otherX);
  void AnimCheckIn(int previousMode);

  std::array<Object*, 2> pages_{};
  std::array<Object*, 2> checks_{};
  /// Of the previous and the next arrow.
  std::array<bool, 2> ended_{true, true};
};

/// Lets the player drag a page of the carousel sideways: far enough turns it, and otherwise it snaps back.
class TilesetDragScript : public Component {
 public:
  static constexpr float Threshold = 120;

  explicit TilesetDragScript(tilesSettingHandler& carousel);

 private:
  void OnTouchExited();
  void SnapBack();

  tilesSettingHandler& carousel_;
  bool draggable_ = true;
  float Xpos = 0;
};

}  // namespace tavomi
