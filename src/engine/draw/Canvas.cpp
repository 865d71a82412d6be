/*
 * Derives a root object's size, scale and position from the screen and the main camera's area.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/World.h"

namespace tavomi {

Canvas::Canvas(int order, float match) : match_(match) {
  GetObject().SetLayerWithChildren(kLayer);
  GetObject().order = order;
  Fit();
}

Object& Canvas::Create(std::string name, int order, float match) {
  return Object::Create(std::move(name)).Add<Canvas>(order, match).GetObject();
}

void Canvas::SetMatch(float match) {
  match_ = match;
  Fit();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  // Blends the two ratios as powers: a 1080 by 2400 screen has 1 and 1.25, so match 0 gives 1 and
  // match 1 gives 1.25.
  return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

void Canvas::FitAll() {
  for (const auto& root : World::Get().Roots()) {
    if (Canvas* canvas = root->Get<Canvas>()) canvas->Fit();
  }
}

void Canvas::Fit() {
  Object& object = GetObject();
  // A canvas under a parent keeps the size and place it has there.
  if (object.Parent()) return;
  const Rect area = Camera::MainArea();
  object.size = Screen::Size() / PixelsPerUnit();
  // With 2400 units of height over a view 10 high, the scale is 1/240.
  object.scale = Vec2(area.Size().y / object.size.y);
  object.position = area.Centre();
}

}  // namespace tavomi
