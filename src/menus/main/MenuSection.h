#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"

namespace tavomi {

/// With an overshoot, and after that delay.
Tween SlideInTo(Object& row, float x, float delay);
Tween SlideOutTo(Object& row, float x, float delay);

/// Rows of the main menu that slide in and out one after the other.
class MenuSection {
 public:
  MenuSection(Object& canvas, std::string name);

  /// A row at that height, for a button and whatever goes with it.
  Object& AddRow(float y);

  /// Each calls `then` when its last row has arrived.
  void SlideIn(std::function<void()> then);
  void SlideOut(std::function<void()> then);

 private:
  Object& root_;
};

}  // namespace tavomi
