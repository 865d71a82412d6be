#pragma once

#include <vector>

#include "board/touchController.h"

namespace tavomi {

/// The pool from which every tile comes and to which it goes back. A tile keeps its index for the whole
/// match, and on a challenge board entry n shows cell n.
class TilesController : public Actor {
 public:
  TilesController(gameConstructor& game, Object& holder) : game_(game), holder_(holder) {}

  /// Makes the first tiles, once the board's width is known.
  void Fill();

  /// Reserves the first free tile, or a new one. It is inactive and blank.
  touchController& GetFreeTile(bool forceNew = false);
  /// Reserves a plain tile with that letter above a column, and counts its vowel. Activate it when it
  /// is what it should be.
  touchController& PrepareDrop(char32_t letter, int column);
  /// With `RerollInPlace` the tile stays reserved and where it is.
  void ReturnTile(touchController& tile, KillReason reason);

  /// At the end of the match: the tiles disappear one by one, a little later.
  void ReturAllTiles();
  /// For a new board: the tiles that are there a little later go back to the pool.
  void ResetAllTiles() { Run(ReturnLiving()); }

  /// Takes the scale of new tiles from the board's width.
  void SetTileScale();
  float TileScale() const { return tileScale_; }
  /// Without gravity every tile stays where it is, and so do those made later.
  void SetGravity(bool set);

  int Size() const { return static_cast<int>(pool_.size()); }
  touchController& At(int index) const { return *pool_.at(index).tile; }
  /// -1 for a tile of no pool.
  int GetIndexOfTile(const touchController& tile) const;

  /// The reserved tiles in pool order; for a spy, only the plain ones.
  std::vector<touchController*> ActiveTiles(bool forSpy = false) const;
  int ActiveTilesNum() const;
  std::vector<int> GetIndexOfTypedTiles() const;
  int GetNumOfBombsOnWord() const;
  /// The fullest column; of two as full, the one that reaches higher, or else the first.
  int ColWithMostTiles() const;

  /// Silences that tile, or every bomb when there is no such index.
  void StopBombTics(int onIndex) const;

 private:
  struct Entry {
    touchController* tile;
    bool reserved;
  };

  Entry& CreateTile();
  void ApplyGravity(touchController& tile) const;
  Routine HideAll();
  Routine ReturnLiving();
  void AssertTilesSync();

  gameConstructor& game_;
  Object& holder_;
  std::vector<Entry> pool_;
  float tileScale_ = 1;
  bool gravity_ = true;
};

}  // namespace tavomi
