/*
 * Builds the flat pieces that screens are made of. AddBox is the base: panels turn on its touch
 * blocking and dividers drop its round corners, while the title pill puts a label on a slab
 * instead. CreateScreen also keeps the camera's background in step with the theme.
 */
#include "widgets/Panels.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "widgets/Labels.h"
#include "widgets/Slab.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

constexpr Vec2 kPillTextMargin{40, 12};
constexpr float kDividerThickness = 3;

}  // namespace

Object& CreateScreen(std::string name) {
  Camera& camera = Camera::Main();
  const auto paintBackground = [&camera] { camera.background = palette::kBackground.Now(); };
  paintBackground();
  // Now() gives a plain colour that does not follow the theme, so it is fetched again on a change.
  Theme::Changed().Connect(camera, paintBackground);
  return Canvas::Create(std::move(name));
}

RoundedRect& AddBox(Object& parent, Vec2 position, Vec2 size, Paint paint, Corners corners) {
  auto& box = parent.AddChild("Box", position, size).Add<RoundedRect>(kWhite, corners);
  Skin(box, paint);
  return box;
}

Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size, Paint paint, Corners corners) {
  RoundedRect& box = AddBox(parent, position, size, paint, corners);
  box.blocksTouches = true;
  box.GetObject().name = std::move(name);
  return box.GetObject();
}

Label& AddTitlePill(Object& panel, std::string text, Paint paint, float width, float height) {
  Slab& pill = AddSlab(panel, {}, {width, height}, paint, kFullyRound);
  // The pill's centre lies on the panel's top edge, so 62 of its 124 units stand above it.
  pill.GetObject().Anchor({0.5f, 1});
  Label& label = AddLabel(pill.Face(), {}, {}, std::move(text), type::kHeading.In(paint.Ink()));
  // The face is 12 shorter than the pill, to leave room for the lip, so at 560 x 124 the words get
  // 480 x 88.
  label.GetObject().Stretch(kPillTextMargin);
  return label;
}

RoundedRect& AddDivider(Object& parent, Vec2 position, float width) {
  return AddBox(parent, position, {width, kDividerThickness}, palette::kRaised, 0);
}

void BlockTouches(Object& object) { object.Add<RoundedRect>(kClear).blocksTouches = true; }

Object& AddBlocker(Object& parent, std::string name) {
  Object& blocker = parent.AddChild(std::move(name)).Stretch();
  BlockTouches(blocker);
  return blocker;
}

}  // namespace tavomi
