#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Touchable.h"

namespace tavomi {

/// Hands the frame's touches and the wheel to the `Touchable`s, before any component's `OnFrame`.
class Pointers {
 public:
  static Pointers& Get();

  /// Whether a finger at that screen point would land on something that blocks touches.
  static bool IsOverUi(Vec2 point);
  /// What a finger at that screen point would press, and what it would drag.
  static Touchable* PressTargetAt(Vec2 point);
  static Touchable* DragTargetAt(Vec2 point);

  /// A finger landed, on the object or on nothing. Comes before `Down`.
  Signal<Object*> Landed;

 private:
  friend class Engine;

  struct Finger {
    Pointer pointer;
    Affine screenToCanvas;
    Ref<Touchable> pressed, dragged;
    bool exited = false;
    bool dragging = false;
  };

  void Dispatch();
  void Begin(const Touch& touch);
  void Follow(Finger& finger, const Touch& touch);
  void End(Finger& finger, const Touch& touch);
  static void Place(Finger& finger, Vec2 position, Vec2 delta);
  static void BeginDragIfFar(Finger& finger);
  static void SendExit(Finger& finger);
  static void EndDrag(Finger& finger);

  std::vector<Finger> fingers_;
};

}  // namespace tavomi
