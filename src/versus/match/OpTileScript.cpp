/*
 * Draws one cell of the opponent's board from a received message. The state of the cell picks a
 * face and perhaps a mark, and a letter appears on normal tiles only.
 */
#include "versus/match/OpTileScript.h"

#include "board/tiles/TileFace.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Image.h"
#include "online/versus/VersusMessages.h"

namespace tavomi {
namespace {

struct CellLook {
  Face face = Face::Plain;
  /// Stands where the letter would.
  Sprite mark;
  float markSize = 1;
};

// Normal and Empty take the default: a plain face without a mark.
CellLook LookOf(OpTileStat stat) {
  switch (stat) {
    case OpTileStat::Ghost: return {Face::GhostTrap, {}};
    case OpTileStat::Ice: return {Face::Frozen, "traps/ice"};
    case OpTileStat::Bomb: return {Face::Bomb, {}};
    case OpTileStat::Bombed: return {Face::Burnt, {}};
    case OpTileStat::Magnet: return {Face::Magnet, {}};
    case OpTileStat::Big: return {Face::Stone, "board/stone-angry", 3.6f};
    case OpTileStat::Summon: return {Face::Plain, "versus/summon-mark"};
    default: return {};
  }
}

}  // namespace

// The mark hangs on the face's top, so face_ has to be declared, and thereby created, before
// mark_.
OpTileScript::OpTileScript()
    : face_(TileFace::Create(GetObject())), mark_(face_.Top().AddChild("mark").Add<Image>()) {}

void OpTileScript::GetTileData(const TavomiTile& cell) {
  GetObject().SetActive(cell.stat != OpTileStat::Empty);
  const std::u32string letter = utf8::Decode(cell.letter);
  // A trap's letter may well arrive with the cell, but is replaced by a space. The test for an
  // empty string keeps front() from being called on one.
  const bool lettered = cell.stat == OpTileStat::Normal && !letter.empty();
  const CellLook look = LookOf(cell.stat);
  face_.Show(look.face, lettered ? letter.front() : U' ', /*pressed=*/lettered);
  // Set even when the look has no mark, or a cell that was ice would keep its picture after
  // turning into a normal tile.
  mark_.SetSprite(look.mark);
  mark_.GetObject().size = Vec2(look.markSize);
}

}  // namespace tavomi
