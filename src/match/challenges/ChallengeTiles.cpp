/*
 * Keeps the pool's tiles in step with the board's letters and size. The first board is laid row by
 * row and then frozen. Later boards are shown by squeezing tiles to no width, changing them while
 * they can't be seen, and widening them again. `lastBoardSize_` is the number of tiles now
 * reserved, which differs from the board's size between a reroll and Resize.
 */
#include "match/challenges/ChallengeTiles.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"

namespace tavomi {
namespace {

constexpr Clip kFlip{"challenges/flip"};
constexpr float kFlipSeconds = 0.2f;
/// Divided by the width, as wider boards have more rows.
constexpr float kLayingSeconds = 2.4f;
constexpr float kSettlingSeconds = 0.8f;

}  // namespace

Routine ChallengeTiles::Lay() {
  const glm::ivec2 size = board_.size;
  lastBoardSize_ = board_.totalTiles();
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      touchController& tile = game_.TilesC.GetFreeTile();
      tile.GetObject().position = {board_.ColumnX(column), geometry::kSpawnHeight};
      Dress(column + size.x * row);
      tile.Activate();
    }
    // Four columns give 0.6 seconds between rows.
    co_await Seconds(kLayingSeconds / static_cast<float>(size.x));
  }
  Laid.Emit();
  co_await Seconds(kSettlingSeconds);
  // The end of a match turns gravity on, and this late step must not turn it off again.
  if (!game_.state.GameOver) game_.TilesC.SetGravity(false);
}

void ChallengeTiles::AnimChallengeBoardReroll() {
  game_.state.RerollingBoard = true;
  AudioManager::PlayEffect3(kFlip);
  // Still counts by the old size, as these are the tiles on screen.
  for (const int cell : CellsToFlip()) {
    Object& tile = game_.TilesC.At(cell).GetObject();
    tween::Cancel(tile);
    tween::ScaleX(tile, 0, kFlipSeconds).With(Ease::InCubic);
  }
  Run(AnimBackChallengeBoardReroll());
}

Routine ChallengeTiles::AnimBackChallengeBoardReroll() {
  TilesController& pool = game_.TilesC;
  // Slightly longer than the squeeze, so that letters change only once it is over.
  co_await Seconds(kFlipSeconds + 0.01f);
  if (lastBoardSize_ != board_.totalTiles()) Resize();

  // Asked again, since Resize may have changed how many tiles there are.
  const std::vector<int> cells = CellsToFlip();
  for (const int cell : cells) {
    pool.ReturnTile(pool.At(cell), KillReason::RerollInPlace);
    Dress(cell);
  }
  co_await NextFrame();

  for (const int cell : cells) {
    touchController& tile = pool.At(cell);
    tile.Activate();
    tween::ScaleX(tile.GetObject(), pool.TileScale(), kFlipSeconds).With(Ease::OutCubic);
  }
  game_.state.RerollingBoard = false;
}

// The reserved tiles are always the first of the pool, so the next free one is that of the next cell.
void ChallengeTiles::Resize() {
  TilesController& pool = game_.TilesC;
  // Tiles go back from the end, so entry n still stands for cell n: from 16 to 12, cells 15 down
  // to 12 are returned.
  while (lastBoardSize_ > board_.totalTiles())
    pool.ReturnTile(pool.At(--lastBoardSize_), KillReason::BoardShrink);
  for (; lastBoardSize_ < board_.totalTiles(); ++lastBoardSize_) pool.GetFreeTile();

  pool.SetTileScale();
  for (int cell = 0; cell < lastBoardSize_; ++cell) {
    Object& tile = pool.At(cell).GetObject();
    tween::Cancel(tile);
    // No width, whether the tile is new or old, so that the flip can open them all alike at their
    // new places.
    tile.scale = {0, pool.TileScale()};
    tile.position = board_.GetNewTilePosByIndex(cell);
  }
}

void ChallengeTiles::Dress(int cell) const {
  touchController& tile = game_.TilesC.At(cell);
  const char32_t letter = board_.letters.at(cell);
  tile.SetLetter(letter);
  // Columns count from 1: on a board four wide, cell 5 is in column 2. This replaces all the
  // properties, so the kind of tile has to be set afterwards.
  tile.props = {.Column = cell % board_.size.x + 1, .IsVowel = IsVowel(letter)};
  tile.props.Make(board_.IsBomb(cell) ? TrapKind::Bomb : TrapKind::Letter);
}

std::vector<int> ChallengeTiles::CellsToFlip() const {
  std::vector<int> cells;
  for (int cell = 0; cell < lastBoardSize_; ++cell) {
    if (std::ranges::count(board_.indexesToOmit, cell) == 0) cells.push_back(cell);
  }
  return cells;
}

}  // namespace tavomi
