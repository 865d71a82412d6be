#include "badges/cards/Figure.h"

#include "board/rules/Geometry.h"
#include "board/tiles/TileFace.h"
#include "core/text/LangManager.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// In the order of TrapType.
constexpr std::pair<Face, char32_t> kTraps[] = {{Face::IceTrap, U'i'},   {Face::Stone, 0},
                                                {Face::GhostTrap, U'e'}, {Face::Magnet, U'm'},
                                                {Face::Spy, 0},          {Face::Bomb, U'b'}};

}  // namespace

Object& Figure::Tile(Vec2 at, char32_t letter, Face face, bool pressed) const {
  Object& tile = root_.AddChild("Tile", at * kCell);
  tile.scale = Vec2(kCell / geometry::kTileSize.y);
  TileFace::Create(tile).Show(face, letter, pressed);
  return tile;
}

Object& Figure::Trap(Vec2 at, TrapType trap) const {
  if (trap == TrapType::Big) return Picture(at, "traps/stone", Vec2(1.15f));
  const auto& [face, letter] = kTraps[static_cast<int>(trap)];
  return Tile(at, letter, face);
}

void Figure::Board(Vec2 foot, std::initializer_list<std::u32string_view> rows) const {
  auto y = static_cast<float>(rows.size());
  for (const std::u32string_view row : rows) {
    --y;
    float x = -(static_cast<float>(row.size()) - 1) / 2;
    for (const char32_t letter : row) {
      if (letter != U'.') Tile(foot + Vec2(x, y), letter);
      ++x;
    }
  }
}

Object& Figure::Picture(Vec2 at, Sprite sprite, Vec2 size, Color tint) const {
  Image& image = AddPicture(root_, at * kCell, size * kCell, sprite);
  image.color = tint;
  return image.GetObject();
}

Object& Figure::Badge(Vec2 at, BadgeId badge, float size) const {
  return Picture(at, BadgeSprite(badge), Vec2(size));
}

Label& Figure::Text(Vec2 at, std::string text, float width, const TypeStyle& style) const {
  return AddLabel(root_, at * kCell, {width * kCell, std::max(kCell, 1.3f * style.size)}, std::move(text),
                  style);
}

void Figure::TapCue(Vec2 at, float size, Paint paint) const {
  Text(at, LangManager::Lang() == LangCode::Russian ? "ЖМИ" : "TAP", 2, type::kValue.Sized(size).In(paint));
}

void Figure::Stroke(std::initializer_list<Vec2> points, Paint paint, float width) const {
  Line& line = root_.AddChild("Stroke").Add<Line>(kWhite, width);
  for (const Vec2 point : points) line.points.push_back(point * kCell);
  Skin(line, paint);
}

void Figure::Ring(Vec2 at, float diameter, Paint paint, float width) const {
  Skin(root_.AddChild("Ring", at * kCell, Vec2(diameter * kCell)).Add<Circle>(kWhite, width), paint);
}

void Figure::Arrow(std::initializer_list<Vec2> points, Paint paint) const {
  constexpr float kHead = 0.17f;
  const Vec2 tip = points.end()[-1];
  const Vec2 back = (points.end()[-2] - tip) * (kHead / Length(points.end()[-2] - tip));
  const Vec2 side(-back.y, back.x);
  Stroke(points, paint);
  Stroke({tip + back + side, tip, tip + back - side}, paint);
}

void Figure::DoubleArrow(Vec2 from, Vec2 to) const {
  Arrow({from, to});
  Arrow({to, from});
}

}  // namespace tavomi
