/*
 * Flattens the scene's tree into a sorted list of graphics, each with the transform, alpha, order
 * and clip it inherits, and searches that same list for what a touch hits. `Collect` walks depth
 * first, handing each child a copy of its parent's state. `TouchedGraphic` goes through views and
 * graphics in drawing order, so the last hit is the front-most.
 */
#include "engine/draw/DrawOrder.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Clipper.h"
#include "engine/scene/World.h"

namespace tavomi {
namespace {

void Collect(const Object& object, const PlacedGraphic& parent, std::vector<PlacedGraphic>& all) {
  // An inactive object takes its whole subtree with it.
  if (!object.IsActive()) return;
  PlacedGraphic placed = parent;
  placed.transform = parent.transform * object.TransformIn(parent.rect);
  placed.rect = object.RectIn(parent.rect);
  placed.alpha *= object.alpha;
  // An object's own order replaces the inherited one, whereas z adds up: 2 in the parent and 1
  // here give 3.
  placed.order = object.order.value_or(parent.order);
  placed.z += object.z;
  placed.touchable = parent.touchable && object.touchable;

  bool clips = false;
  for (const auto& component : object.Components()) {
    if (!component->IsLive()) continue;
    placed.graphic = dynamic_cast<Graphic*>(component.get());
    if (placed.graphic) {
      all.push_back(placed);
    } else if (dynamic_cast<Clipper*>(component.get())) {
      clips = true;
    }
  }
  // Applied after the object's own graphics were stored, so a clipper cuts the children but not
  // its neighbours on the same object.
  if (clips) {
    const Rect bounds = placed.transform.Bounds(placed.rect);
    placed.clip = placed.clip ? placed.clip->Intersection(bounds) : bounds;
  }
  for (const auto& child : object.ChildList()) Collect(*child, placed, all);
}

}  // namespace

bool PlacedGraphic::Covers(Vec2 world) const {
  // A transform that flattens the object has no inverse to take the point back with.
  if (transform.Determinant() == 0 || (clip && !clip->Contains(world))) return false;
  return rect.Contains(transform.Inverse().Point(world));
}

std::vector<PlacedGraphic> GraphicsInDrawOrder() {
  Canvas::FitAll();
  std::vector<PlacedGraphic> all;
  for (const auto& root : World::Get().Roots())
    Collect(*root, {.onCanvas = root->Get<Canvas>() != nullptr}, all);
  // Depth is negated so that a larger z is drawn earlier, further back. The stable sort leaves
  // ties in hierarchy order.
  std::ranges::stable_sort(all, {},
                           [](const PlacedGraphic& placed) { return std::pair(placed.order, -placed.z); });
  return all;
}

Graphic* TouchedGraphic(Vec2 screen) {
  const std::vector<PlacedGraphic> all = GraphicsInDrawOrder();
  Graphic* front = nullptr;
  for (const View& view : Camera::Views()) {
    // This view paints over the earlier ones, so a hit in them no longer counts.
    if (view.background) front = nullptr;
    for (const PlacedGraphic& placed : all) {
      if (placed.touchable && placed.graphic->blocksTouches && view.Sees(placed.graphic->GetObject().layer) &&
          placed.Covers(view.ToScreen(placed.onCanvas).Inverse().Point(screen))) {
        front = placed.graphic;
      }
    }
  }
  return front;
}

}  // namespace tavomi
