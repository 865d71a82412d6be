/*
 * Turns raw touches into signals on the nearest listening objects above the graphic that was hit.
 * A touch that lands on something becomes a `Finger`, which holds its press target, its drag
 * target and its screen-to-canvas transform until it lifts. `Dispatch` begins, follows and ends
 * these fingers, then sends the wheel separately. Every later step first refreshes the pointer
 * through `Place`, so listeners read the current position. `exited` and `dragging` are never reset
 * during a touch, and either one rules out `Click`.
 */
#include "engine/ui/Pointers.h"

#include "engine/base/Global.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"

namespace tavomi {
namespace {

/// How far a finger may slip and still tap, as a share of the screen's width.
constexpr float kDragThreshold = 0.015f;

Object* ObjectAt(Vec2 point) {
  const Graphic* graphic = TouchedGraphic(point);
  return graphic ? &graphic->GetObject() : nullptr;
}

// Climbs from the object itself through its parents. Touchables that are not live or lack the
// wanted kind of listener are passed over, so they do not stop the climb.
Touchable* Nearest(const Object* object, bool (Touchable::*takes)() const) {
  for (; object; object = object->Parent()) {
    Touchable* touchable = object->Get<Touchable>();
    if (touchable && touchable->IsLive() && (touchable->*takes)()) return touchable;
  }
  return nullptr;
}

bool IsOver(const Touchable& touchable, Vec2 point) {
  const Object* object = ObjectAt(point);
  return object && object->IsWithin(touchable.GetObject());
}

/// To the units of the object's canvas; for something in the world, to the world's.
Affine ScreenToCanvas(const Object& object) {
  // Built from the world position of pixel (0, 0) and the world size of one pixel: an area 20
  // units wide on a screen of 1000 pixels gives 0.02. `Begin` stores the result, so a finger keeps
  // the conversion it landed with.
  const Camera& camera = Camera::Main();
  const Vec2 origin = camera.ScreenToWorld({0, 0});
  const Vec2 pixel = camera.Area().Size() / Screen::Size();
  const Affine toWorld{{pixel.x, 0}, {0, pixel.y}, origin};
  const Canvas* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->GetObject().WorldTransform().Inverse() * toWorld : toWorld;
}

}  // namespace

Pointers& Pointers::Get() { return Global<Pointers>(); }

bool Pointers::IsOverUi(Vec2 point) { return ObjectAt(point) != nullptr; }
Touchable* Pointers::PressTargetAt(Vec2 point) { return Nearest(ObjectAt(point), &Touchable::TakesPresses); }
Touchable* Pointers::DragTargetAt(Vec2 point) { return Nearest(ObjectAt(point), &Touchable::TakesDrags); }

void Pointers::Dispatch() {
  const Input& input = Input::Get();
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
      continue;
    }
    // A touch that landed on nothing has no `Finger`, so its later phases are dropped here.
    const auto finger = std::ranges::find(fingers_, touch.id, [](const Finger& f) { return f.pointer.id; });
    if (finger == fingers_.end()) continue;
    Follow(*finger, touch);
    if (touch.IsOver()) {
      End(*finger, touch);
      fingers_.erase(finger);
    }
  }

  if (const WheelTurn& wheel = input.Wheel(); wheel.notches != 0) {
    const Touchable* target = Nearest(ObjectAt(wheel.position), &Touchable::TakesWheel);
    if (target) target->Wheel.Emit(wheel.notches);
  }
}

void Pointers::Begin(const Touch& touch) {
  const Ref<Object> touched = ObjectAt(touch.position);
  Landed.Emit(touched.Get());
  if (!touched) return;

  // Keeps a second finger off a target that another one already holds in the same role. It may
  // still take the other role: two fingers on two buttons of one list press both, but only the
  // first can drag the list.
  const auto unlessHeld = [this](Ref<Touchable> target, Ref<Touchable> Finger::*role) {
    return std::ranges::count(fingers_, target, role) > 0 ? nullptr : target;
  };
  Finger finger{.pointer = {.id = touch.id, .pressPosition = touch.position},
                .screenToCanvas = ScreenToCanvas(*touched),
                .pressed = unlessHeld(Nearest(touched.Get(), &Touchable::TakesPresses), &Finger::pressed),
                .dragged = unlessHeld(Nearest(touched.Get(), &Touchable::TakesDrags), &Finger::dragged)};
  Place(finger, touch.position, {});
  fingers_.push_back(finger);

  if (finger.dragged) finger.dragged->Caught.Emit();
  if (finger.pressed) finger.pressed->Down.Emit(finger.pointer);
}

void Pointers::Follow(Finger& finger, const Touch& touch) {
  Place(finger, touch.position, touch.delta);

  if (finger.dragged && !finger.dragged->IsLive()) EndDrag(finger);
  // Runs in the lifting frame too, so a quick swipe can still begin its drag just before `End`
  // finishes it.
  if (finger.dragged && !finger.dragging) {
    BeginDragIfFar(finger);
  } else if (finger.dragged && touch.phase == TouchPhase::Moved) {
    finger.dragged->DragMove.Emit(finger.pointer);
  }

  // After the drag, which may have carried the pressed object along under the finger.
  if (finger.pressed && !finger.pressed->IsLive()) {
    // With the target cleared after `Exit`, neither `Up` nor `Click` can follow.
    SendExit(finger);
    finger.pressed = nullptr;
  }
  if (finger.pressed && !finger.exited && !IsOver(*finger.pressed, touch.position)) {
    SendExit(finger);
  }
}

void Pointers::End(Finger& finger, const Touch& touch) {
  Place(finger, touch.position, touch.delta);
  // A cancelled press still gets its `Up`, but the `Exit` before it prevents the `Click`.
  if (touch.phase == TouchPhase::Cancelled) SendExit(finger);
  if (finger.pressed) finger.pressed->Up.Emit(finger.pointer);
  if (finger.pressed && !finger.exited && !finger.dragging) finger.pressed->Click.Emit(finger.pointer);
  EndDrag(finger);
}

void Pointers::Place(Finger& finger, Vec2 position, Vec2 delta) {
  finger.pointer.position = position;
  finger.pointer.delta = delta;
  finger.pointer.canvasPosition = finger.screenToCanvas.Point(position);
  finger.pointer.canvasDelta = finger.screenToCanvas.Vector(delta);
}

void Pointers::BeginDragIfFar(Finger& finger) {
  const Vec2 position = finger.pointer.position, way = position - finger.pointer.pressPosition;
  // On a screen 1000 pixels wide, the drag begins at 15 pixels from the press.
  if (Length(way) < kDragThreshold * Screen::Size().x) return;

  finger.dragging = true;
  if (finger.dragged->dragEndsPress) SendExit(finger);
  // Winds the pointer back for `DragBegin`, then forward again, so no movement is lost to the
  // threshold. Pressed at x = 100 and now at 130, it reports 100 with no delta, then 130 with a
  // delta of 30.
  Place(finger, finger.pointer.pressPosition, {});
  if (finger.dragged) finger.dragged->DragBegin.Emit(finger.pointer);
  Place(finger, position, way);
  if (finger.dragged) finger.dragged->DragMove.Emit(finger.pointer);
}

void Pointers::SendExit(Finger& finger) {
  if (finger.pressed && !std::exchange(finger.exited, true)) finger.pressed->Exit.Emit(finger.pointer);
}

void Pointers::EndDrag(Finger& finger) {
  // Cleared before the signal, so a drag ends once. A finger that never passed the threshold gets
  // no `DragEnd`.
  const Ref<Touchable> dragged = std::exchange(finger.dragged, nullptr);
  if (dragged && finger.dragging) dragged->DragEnd.Emit(finger.pointer);
}

}  // namespace tavomi
