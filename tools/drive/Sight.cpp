/*
 * Works out which labels can be read and which controls can be touched from the draw order and the
 * cameras' views. The constructor notes the visible labels first, because the text of a control is
 * later joined from them. Graphics and views are captured when the object is made, while Controls
 * also asks the live World and Pointers, so a Sight is good for one moment and should not be kept
 * across frames.
 */
#include "drive/Sight.h"

#include <nlohmann/json.hpp>

#include "board/tiles/TileFace.h"
#include "drive/Points.h"
#include "engine/draw/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/TextField.h"

namespace tavomi::drive {
namespace {

// Compared with the product of both opacities: a label of alpha 0.1 under a group of 0.1 comes to
// 0.01 and counts as faded out.
constexpr float kFaintest = 0.02f;
/// In pixels.
constexpr float kLeeway = 1;

Rect WholeScreen() { return {Vec2(0), Screen::Size()}; }

bool HasArea(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0; }

/// The part of the screen that the graphic may draw on.
Rect Opening(const PlacedGraphic& placed, const Affine& toScreen) {
  // The clip is brought to the screen and cut to its edges; without a clip the whole screen is
  // open.
  return placed.clip ? toScreen.Bounds(*placed.clip).Intersection(WholeScreen()) : WholeScreen();
}

}  // namespace

Sight::Sight() {
  for (const PlacedGraphic& placed : graphics_) NoteLabel(placed);
}

std::optional<Affine> Sight::ToScreen(const PlacedGraphic& placed) const {
  // Goes from the last view, which is in front, to the first. A view with a background hides
  // whatever lies behind it, so the search ends there, but only after that view itself has been
  // asked.
  for (auto view = views_.rbegin(); view != views_.rend(); ++view) {
    if (view->Sees(placed.graphic->GetObject().layer)) return view->ToScreen(placed.onCanvas);
    if (view->background) break;
  }
  return std::nullopt;
}

void Sight::NoteLabel(const PlacedGraphic& placed) {
  const auto* label = dynamic_cast<const Label*>(placed.graphic);
  if (!label || placed.alpha * label->color.a < kFaintest) return;
  const std::optional<Affine> toScreen = ToScreen(placed);
  std::string text = label->PlainText();
  if (!toScreen || text.empty()) return;

  const Rect rect = (*toScreen * placed.transform).Bounds(label->Layout().Bounds());
  if (!HasArea(rect.Intersection(Opening(placed, *toScreen)))) return;

  // What is clipped, like a list or the line of a text field, is meant to run on out of sight, and so
  // is a tile that falls.
  const Object& object = label->GetObject();
  // One pixel of leeway on each side: a label that starts at x = -0.8 still fits, one at -1.5
  // counts as off the screen.
  const Rect screen{Vec2(-kLeeway), Screen::Size() + kLeeway};
  const bool mayLeave = placed.clip || object.GetInParents<TileFace>();
  const bool offScreen = !mayLeave && !(screen.Contains(rect.min) && screen.Contains(rect.max));
  const auto* field = object.GetInParents<TextField>();
  // Only the field's own text label may overflow as it slides; another label inside the same field
  // is still reported.
  const bool slides = field && &field->TextLabel() == label;
  texts_.push_back({&object, std::move(text), rect, offScreen || (label->Overflows() && !slides)});
}

// Takes the first graphic in draw order that blocks touches, belongs to the control and still
// shows after clipping. A control without such a graphic has no area and is left out of Controls.
std::optional<Rect> Sight::AreaOf(const Touchable& control) const {
  const Object& object = control.GetObject();
  for (const PlacedGraphic& placed : graphics_) {
    if (!placed.graphic->blocksTouches || !placed.graphic->GetObject().IsWithin(object)) continue;
    const std::optional<Affine> toScreen = ToScreen(placed);
    if (!toScreen) continue;
    // The control's own rectangle wins if it has an area; otherwise the graphic's stands in for
    // it.
    const Rect inWorld = HasArea(object.LocalRect()) ? object.WorldTransform().Bounds(object.LocalRect())
                                                     : placed.transform.Bounds(placed.rect);
    const Rect shown = toScreen->Bounds(inWorld).Intersection(Opening(placed, *toScreen));
    if (HasArea(shown)) return shown;
  }
  return std::nullopt;
}

std::string Sight::TextOf(const Touchable& control) const {
  std::string joined;
  for (const SeenText& seen : texts_) {
    // A label counts for the Touchable that GetInParents finds for it and for no other. Several
    // are joined in draw order, so "Play" and "3" become "Play 3".
    if (seen.object->GetInParents<Touchable>() == &control) joined += (joined.empty() ? "" : " ") + seen.text;
  }
  return joined;
}

nlohmann::json Sight::Controls() const {
  auto controls = nlohmann::json::array();
  for (const Touchable* control : World::Get().FindAll<Touchable>()) {
    const std::optional<Rect> area = control->IsLive() ? AreaOf(*control) : std::nullopt;
    if (!area) continue;
    const auto targetAt = control->TakesPresses() ? Pointers::PressTargetAt : Pointers::DragTargetAt;
    // A control that is covered at its centre is dropped, even if its edges show. The test uses
    // the engine's coordinates; only RectToJson turns them over for the answer.
    if (targetAt(area->Centre()) != control) continue;
    controls.push_back(
        {{"name", control->GetObject().name}, {"text", TextOf(*control)}, {"rect", RectToJson(*area)}});
  }
  return controls;
}

nlohmann::json Sight::Texts() const {
  auto texts = nlohmann::json::array();
  for (const SeenText& seen : texts_) {
    texts.push_back({{"text", seen.text}, {"rect", RectToJson(seen.rect)}, {"overflow", seen.overflow}});
  }
  return texts;
}

}  // namespace tavomi::drive
