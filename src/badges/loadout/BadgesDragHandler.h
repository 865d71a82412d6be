#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace tavomi {

class Graphic;

/// The two pages of cards, which follow the finger and change places after a swipe to either side.
class BadgesDragHandler : public Actor {
 public:
  static constexpr int kPages = 2;
  /// How far a page has to be dragged, and then some, to give way to the other.
  static constexpr float kThreshold = 160;

  explicit BadgesDragHandler(Object& area);

  Object& Page(int index) const { return *pages_.at(index); }

 private:
  void Drag(float by);
  void EndDrag();
  /// `side` is -1 when the shown page leaves to the left.
  void Turn(float side);
  void ShowDots() const;

  std::array<Object*, kPages> pages_{};
  std::array<Graphic*, kPages> dots_{};
  int shown_ = 0;
  bool canMove_ = true;
  bool dragging_ = false;
};

}  // namespace tavomi
