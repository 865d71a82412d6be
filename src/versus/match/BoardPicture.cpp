/*
 * Sorts tiles at free heights into a fixed grid of cells and compares two such grids, so that an
 * update need carry only the cells that differ.
 */
#include "versus/match/BoardPicture.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

constexpr std::array<float, kMirrorRows> kRowTops{-2.5f, -1.8f, -1.1f, -0.4f, 0.3f, 1.0f, 1.6f, 2.4f, 3.0f};

}  // namespace

// Counts the row tops at or below the height. Height 0 has four of them, so it falls in row 4, and
// column 3 then gives 2 + 4 * kMirrorColumns. A height exactly on a top belongs to the row above
// it.
std::optional<int> GetPosCode(float height, int column) {
  const auto row = static_cast<int>(std::ranges::upper_bound(kRowTops, height) - kRowTops.begin());
  if (row == kMirrorRows || column < 1 || column > kMirrorColumns) return std::nullopt;
  return column - 1 + kMirrorColumns * row;
}

// The first match wins, so a tile that is both Ghost and iced is reported as Ghost.
OpTileStat GetStat(const letterProperties& props) {
  if (props.Normal) return OpTileStat::Normal;
  if (props.Ghost) return OpTileStat::Ghost;
  if (props.Ice != IceState::None) return OpTileStat::Ice;
  if (props.Bomb == BombState::Ticking) return OpTileStat::Bomb;
  if (props.IsBurnt()) return OpTileStat::Bombed;
  if (props.IsMagnet) return OpTileStat::Magnet;
  if (props.IsBig) return OpTileStat::Big;
  return props.IsSummon() ? OpTileStat::Summon : OpTileStat::Normal;
}

BoardPicture::BoardPicture() {
  // Empty cells need their position too, since a cell that has been vacated is sent like any other
  // change.
  for (int pos = 0; pos < kMirrorCells; ++pos) cells_[pos].pos = pos;
}

void BoardPicture::Put(char32_t letter, const letterProperties& props, float height) {
  if (const auto pos = GetPosCode(height, props.Column))
    cells_[*pos] = {utf8::Encode(letter), *pos, GetStat(props)};
}

std::vector<TavomiTile> BoardPicture::ChangedSince(const BoardPicture& earlier) const {
  std::vector<TavomiTile> changed;
  for (const TavomiTile& cell : cells_) {
    if (cell != earlier.cells_[cell.pos]) changed.push_back(cell);
  }
  return changed;
}

}  // namespace tavomi
