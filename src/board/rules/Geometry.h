#pragma once

#include "engine/base/Layers.h"
#include "engine/base/Math.h"

/// Where things are on the board, in world units.
namespace tavomi::geometry {

inline constexpr int kColumns = 8;
inline constexpr float kColumnStep = 0.68f;
inline constexpr float kFloorTop = -3.25f;
inline constexpr float kSpawnHeight = 4.2f;

/// A tile that settles above these heights is a danger, an urgent one, and the end of the match.
inline constexpr float kDangerHeight = 1.8f;
inline constexpr float kUrgentHeight = 2.3f;
inline constexpr float kLoseHeight = 3.0f;

/// In a tile's own units, which its scale of 0.5 halves on a board of eight columns.
inline constexpr Vec2 kTileSize{1.2f, 1.4f};
inline constexpr Vec2 kStoneSize{3.6f, 4.2f};
inline constexpr float kTileZ = -0.5f;

/// The height of the typing zone's letters.
inline constexpr float kRowHeight = -3.75f;

/// Columns count from 1 on the left; any other number means the last.
constexpr float ColumnX(int column) {
  return (static_cast<float>(column >= 1 && column <= kColumns ? column : kColumns) - 4.5f) * kColumnStep;
}

/// The middle of a tile that rests in that row of an eight-column board, counted from 0 at the floor.
constexpr float RowY(int row) { return kFloorTop + (static_cast<float>(row) + 0.5f) * kTileSize.y / 2; }

/// The scale at which tiles fill a board of that width.
inline float TileScale(int boardWidth) {
  if (boardWidth == 3) return 1.33f;
  return boardWidth == kColumns ? 0.5f : std::exp2(static_cast<float>(3 - boardWidth)) + 0.5f;
}

}  // namespace tavomi::geometry

namespace tavomi {

/// The point above a column from which its tiles fall.
constexpr Vec2 ReturnPosFromRand(int column) { return {geometry::ColumnX(column), geometry::kSpawnHeight}; }

/// The layers of the match scene.
namespace layer {
inline constexpr int kTile = 0;
inline constexpr int kFloor = 2;
/// Still a tile, and still a support, but apart for whatever must tell it from the plain ones.
inline constexpr int kMarkedTile = 8;
inline constexpr int kIceTrap = 9;
inline constexpr int kRowLetter = 13;
inline constexpr int kBoomMark = 23;
/// Swallows the touches meant for what lies behind it.
inline constexpr int kTouchShield = 29;
}  // namespace layer

/// Every tile, and not the floor.
inline constexpr LayerMask BoomMask = MaskOf(layer::kTile, layer::kMarkedTile, layer::kIceTrap);
inline constexpr LayerMask TouchesMask =
    BoomMask | MaskOf(layer::kRowLetter, layer::kBoomMark, layer::kTouchShield);

}  // namespace tavomi
