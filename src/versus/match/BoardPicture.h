#pragma once

#include <array>

#include "board/tiles/letterProperties.h"
#include "online/versus/VersusMessages.h"

namespace tavomi {

/// The cell of a tile at that height in that column. There is none above the ninth row.
std::optional<int> GetPosCode(float height, int column);
/// A spy passes for a plain letter.
OpTileStat GetStat(const letterProperties& props);

/// A board as the opponent gets to see it. It starts empty.
class BoardPicture {
 public:
  BoardPicture();

  /// Of two tiles in one cell, the later stays.
  void Put(char32_t letter, const letterProperties& props, float height);
  /// In the order of the cells.
  std::vector<TavomiTile> ChangedSince(const BoardPicture& earlier) const;

 private:
  std::array<TavomiTile, kMirrorCells> cells_;
};

}  // namespace tavomi
