#include "board/hud/Field.h"

#include "board/hud/DrawOrders.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// In the light theme the board is darker than other screens, so that pale tiles stand out.
constexpr Paint kBoard{palette::kBackground.dark, Color::Hex(0xd3ccbd)};
constexpr Paint kStripe{Color::Hex(0x20242c), Color::Hex(0xdad4c6)};
constexpr Paint kLimit{Color::Hex(0x353b49), Color::Hex(0xb5ad9b)};

constexpr Vec2 kWholeView{12, 16};
constexpr Vec2 kColumnSize{geometry::kColumnStep, kWholeView.y};
/// The top of the highest row in which a tile may rest.
constexpr float kLimitHeight = 3.07f;

Object& CreateRoot() {
  Object& root = Object::Create("Field");
  root.order = order::kField;
  return root;
}

Object& AddFloor(Object& root) {
  constexpr Vec2 kSize{7, 1};
  Object& floor = root.AddChild("plane01", {0, geometry::kFloorTop - kSize.y / 2});
  floor.layer = layer::kFloor;
  floor.Add<Collider>(Shape::Box(kSize));
  return floor;
}

Graphic& AddRed(Object& root, std::string name, Vec2 position, Vec2 size) {
  Object& red = root.AddChild(std::move(name), position, size);
  red.z = -1;
  return red.Add<RoundedRect>(Color::Hex(0xff2a3c).WithAlpha(0));
}

}  // namespace

Field::Field(bool withColumns)
    : root(CreateRoot()), plane01(AddFloor(root)), RedBg(AddRed(root, "RedBg", {}, kWholeView)) {
  Camera::Main().background = kBoard.Now();
  // On the floor's layer, which stays in sight during a peek at the opponent.
  Object& markings = root.AddChild("Markings");
  markings.layer = layer::kFloor;
  for (int column = 1; column <= geometry::kColumns; ++column) {
    const float x = geometry::ColumnX(column);
    RedCols[column - 1] = &AddRed(root, "RedCol", {x, 0}, kColumnSize);
    if (!withColumns) continue;
    if (column % 2 == 1) AddBox(markings, {x, 0}, kColumnSize, kStripe, 0);
    AddBox(markings, {x, kLimitHeight}, {0.4f, 0.03f}, kLimit, kFullyRound);
  }
}

}  // namespace tavomi
