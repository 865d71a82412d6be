#pragma once

#include <initializer_list>
#include <string>

#include "board/tiles/TilesetManager.h"
#include "core/BadgeId.h"
#include "core/TrapType.h"
#include "widgets/Labels.h"

namespace tavomi {

/// The strokes of which the info cards' pictures are drawn, each over those before it.
/// Places and sizes are in cells, the room that one tile takes, from the middle of the picture.
class Figure {
 public:
  static constexpr float kCell = 92;
  /// In canvas units.
  static constexpr Vec2 kSize{870, 520};

  /// What it is drawn on: dark enough in either theme for pale tiles to stand out.
  static constexpr Paint kGround{palette::kWell.dark, Color::Hex(0xe2dccf)};

  explicit Figure(Object& root) : root_(root) {}

  Object& Tile(Vec2 at, char32_t letter, Face face = Face::Plain, bool pressed = false) const;
  /// A trap at the size of a tile, with the letter that stands for it.
  Object& Trap(Vec2 at, TrapType trap) const;
  /// Rows of plain tiles from the top, with '.' for a gap. `foot` is the middle of the lowest row.
  void Board(Vec2 foot, std::initializer_list<std::u32string_view> rows) const;
  Object& Picture(Vec2 at, Sprite sprite, Vec2 size = Vec2(1), Color tint = kWhite) const;
  Object& Badge(Vec2 at, BadgeId badge, float size = 1) const;

  Label& Text(Vec2 at, std::string text, float width = 1, const TypeStyle& style = type::kValue) const;
  void Sign(Vec2 at, std::string sign) const { Text(at, std::move(sign), 1, type::kQuiet.Sized(64)); }
  void TapCue(Vec2 at, float size = 39, Paint paint = palette::kAmberText) const;

  void Stroke(std::initializer_list<Vec2> points, Paint paint = palette::kQuietText, float width = 8) const;
  void Ring(Vec2 at, float diameter, Paint paint, float width) const;
  /// With a head at its last point.
  void Arrow(std::initializer_list<Vec2> points, Paint paint = palette::kQuietText) const;
  void DoubleArrow(Vec2 from, Vec2 to) const;

 private:
  Object& root_;
};

}  // namespace tavomi
