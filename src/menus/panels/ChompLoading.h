#pragma once

#include <vector>

#include "board/tiles/TilesetManager.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// The loading screen: one of the tips, under a small animation of what it is about.
class ChompLoading : public Component {
 public:
  static constexpr int kTips = 26;

  /// With a random tip. It stays until the scene ends.
  static void StartLoad(Object& canvas);

  /// Tips count from 1.
  explicit ChompLoading(int tip);

 private:
  /// A picture, or without one a tile.
  struct Side {
    Sprite sprite;
    char32_t letter = 0;
    Face face = Face::Plain;
  };

  void ReadyTipAnim(int tip);
  void Show(const Side& side);
  void Swell(float scale, float seconds);
  void Pulse(Sprite sprite);
  Routine Spin(std::vector<Side> sides);
  Routine SpinLetters(std::u32string_view letters);
  Routine EmptyStack();
  Routine Cure();
  Routine SpyBlink();

  /// In a tile's own units.
  Object& picture_;
};

}  // namespace tavomi
