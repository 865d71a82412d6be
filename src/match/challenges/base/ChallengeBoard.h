#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace tavomi {

/// The letters of a challenge. A cell's index is its column plus the width times its row, from the bottom
/// left.
struct ChallengeBoard {
  int totalTiles() const { return size.x * size.y; }
  bool IsBomb(int cell) const { return std::ranges::count(posOfChallengeTraps, cell) > 0; }

  /// The columns share the board's span evenly. They count from 0.
  float ColumnX(int column) const;
  Vec2 GetNewTilePosByIndex(int cell) const;

  glm::ivec2 size{0};
  std::u32string letters;
  /// The cells that hold bombs.
  std::vector<int> posOfChallengeTraps;
  /// The cells whose tiles stay as they are through the next reroll.
  std::vector<int> indexesToOmit;
};

/// A value that goes from `easy` to `hard` as the difficulty goes from 0 to 1.
inline float ByDifficulty(float easy, float hard, float difficulty) {
  return easy + (hard - easy) * std::clamp(difficulty, 0.f, 1.f);
}

/// A random size that grows with the difficulty, and has at least `minTiles` cells.
glm::ivec2 CheckBoardResize(float difficulty, int minTiles = 0);

}  // namespace tavomi
