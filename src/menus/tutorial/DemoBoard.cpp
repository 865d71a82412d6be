/*
 * Draws the tutorial's board, a fixed set of letter tiles on striped columns with limit marks, and
 * offers the moves that a demonstration is put together from. The fill tiles never change after
 * the constructor, while the slot tiles are kept in the order of DemoSlot and can be pressed,
 * shrunk, regrown, lifted and dropped. Lift comes before Drop, since it places the falling tiles
 * in the sky, and Reset brings every slot tile and line back to its start.
 */
#include "menus/tutorial/DemoBoard.h"

#include <cmath>

#include "board/hud/MatchHud.h"
#include "board/rules/Geometry.h"
#include "board/tiles/TileFace.h"
#include "engine/anim/Tween.h"
#include "menus/tutorial/TutorialLineAnim.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kUnits = MatchHud::kStageUnits;
constexpr float kSkyY = 5.7f * kUnits;
constexpr float kLimitY = 3.07f * kUnits;
// Scaled by the same units as the heights, so that the units cancel out and the fall takes the
// same time at any kUnits.
constexpr float kGravity = 9.81f * kUnits;
constexpr float kScaleSeconds = 0.2f;
constexpr Paint kStripe{Color::Hex(0x20242c), Color::Hex(0xe6e0d4)};

// Columns count from 1 and rows from 0, with row 0 at the bottom.
struct Cell {
  int column, row;
};

/// In the order of DemoSlot. Each word lies on top of the stacks, so that it leaves no holes.
constexpr Cell kSlotCells[] = {{1, 2}, {2, 1}, {3, 2}, {5, 1}, {7, 4}, {1, 1}, {4, 1},
                               {8, 8}, {4, 2}, {6, 2}, {7, 3}, {3, 1}, {6, 1}};
// These fill each column below its slot tiles: column 8 is filled from row 0 to 7, and its slot
// tile lies on row 8.
constexpr Cell kFillCells[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}, {7, 2},
                               {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}};

// One letter for each cell, 13 for the slots and 17 for the fill. The constructor indexes both by
// cell, so a shorter string would be read past its end.
struct Letters {
  std::u32string_view slots;
  std::u32string_view fill = U"rnucdogkmabtipsen";
};

/// In the order of LangCode.
constexpr Letters kLetters[kLanguageCount] = {
    {U"helloweisteay"}, {U"brutosmamioie"}, {U"руинапотавору", U"ксерткеиюнтыталом"}, {U"brutosmamioii"},
    {U"idiothnnmmeoi"}, {U"hallodonmmeug"}, {U"scemounianomi", U"rnucdogrmabtipsen"},
};

Vec2 PlaceOfCell(Cell cell) {
  return Vec2(geometry::ColumnX(cell.column), geometry::RowY(cell.row)) * kUnits;
}

/// On a holder of its own, whose scale at rest is 1.
TileFace& AddTile(Object& parent, Vec2 position, char32_t letter) {
  TileFace& face = TileFace::Create(parent.AddChild("Tile", position));
  // The size of the tile is kept on the face, which leaves the holder's scale free to run between
  // 0 and 1 in Shrink and Regrow.
  face.GetObject().scale = Vec2(geometry::TileScale(geometry::kColumns) * kUnits);
  face.Show(Face::Plain, letter);
  return face;
}

void AddColumns(Object& board) {
  for (int column = 1; column <= geometry::kColumns; ++column) {
    const float x = geometry::ColumnX(column) * kUnits;
    if (column % 2 == 1) AddBox(board, {x, 0}, {geometry::kColumnStep * kUnits, 1600}, kStripe, 0);
    AddBox(board, {x, kLimitY}, {76, 6}, palette::kRaised, kFullyRound);
  }
}

}  // namespace

DemoBoard::DemoBoard(Object& stage, LangCode lang) : letters_(kLetters[LanguageIndex(lang)].slots) {
  Object& board = stage.AddChild("Board");
  // The stripes and marks go in first, so that the tiles are drawn over them.
  AddColumns(board);
  for (std::size_t i = 0; i < std::size(kFillCells); ++i)
    AddTile(board, PlaceOfCell(kFillCells[i]), kLetters[LanguageIndex(lang)].fill[i]);
  for (std::size_t i = 0; i < std::size(kSlotCells); ++i)
    faces_.push_back(&AddTile(board, PlaceOfCell(kSlotCells[i]), letters_[i]));
  for (const float x : {388.f, 88.f, -212.f})
    lines_.push_back(&board.AddChild("Line", {x, kLimitY}).Add<TutorialLineAnim>());
}

Vec2 DemoBoard::PlaceOf(DemoSlot slot) { return PlaceOfCell(kSlotCells[static_cast<std::size_t>(slot)]); }

Object& DemoBoard::Tile(DemoSlot slot) const {
  // This is the holder and not the face, so moving or scaling it leaves the face's own scale
  // alone.
  return *faces_[static_cast<std::size_t>(slot)]->GetObject().Parent();
}

// The copy stands at the parent's origin and is not added to faces_, so Reset and the other moves
// do not touch it.
Object& DemoBoard::AddCopy(Object& parent, DemoSlot slot) const {
  return *AddTile(parent, {}, LetterOf(slot)).GetObject().Parent();
}

void DemoBoard::SetPressed(DemoSlot slot, bool pressed) {
  faces_[static_cast<std::size_t>(slot)]->SetPressed(pressed);
}

void DemoBoard::Shrink(std::span<const DemoSlot> slots) {
  for (const DemoSlot slot : slots) tween::Scale(Tile(slot), 0, kScaleSeconds).With(Ease::InBack);
}

void DemoBoard::Regrow(std::span<const DemoSlot> slots) {
  for (const DemoSlot slot : slots) {
    SetPressed(slot, false);
    Tile(slot).scale = Vec2(0);
    tween::Scale(Tile(slot), 1, kScaleSeconds).With(Ease::OutQuad);
  }
}

void DemoBoard::Reset() {
  for (int i = 0; i < std::ssize(faces_); ++i) {
    const DemoSlot slot{i};
    Object& tile = Tile(slot);
    // A tween still running would go on changing the place or scale set below, so it is cancelled
    // first.
    tween::Cancel(tile);
    tile.SetActive(true);
    tile.position = PlaceOf(slot);
    tile.scale = Vec2(1);
    SetPressed(slot, false);
  }
  for (TutorialLineAnim* line : lines_) line->RsetPos();
}

void DemoBoard::Lift() {
  for (const DemoSlot slot : kFalling) {
    Object& tile = Tile(slot);
    // The tile waits unseen at the top until Drop shows it. Its scale returns to 1 in case Shrink
    // took it to 0.
    tile.SetActive(false);
    tile.position.y = kSkyY;
    tile.scale = Vec2(1);
  }
}

void DemoBoard::Drop(DemoSlot slot) {
  const float floor = PlaceOf(slot).y;
  Tile(slot).SetActive(true);
  // The time is that of a free fall, the root of 2h / g, and InQuad gives the matching steady
  // acceleration. From 5.7 units down to a floor at 0 it takes about 1.08 seconds; a tile that
  // lands higher up arrives sooner.
  tween::MoveY(Tile(slot), floor, std::sqrt(2 * (kSkyY - floor) / kGravity)).With(Ease::InQuad);
}

void DemoBoard::PointOutLimit() {
  for (TutorialLineAnim* line : lines_) line->AnimIn();
}

}  // namespace tavomi
