#pragma once

#include <array>

#include "board/rules/Geometry.h"
#include "engine/draw/Graphic.h"

namespace tavomi {

/// What lies behind and under the tiles, in world units: the columns, the floor and the red of danger.
struct Field {
  explicit Field(bool withColumns);

  Object& root;
  /// The floor. Without it the tiles fall off the screen.
  Object& plane01;
  /// Unseen until they are faded in: the whole board, and each column.
  Graphic& RedBg;
  std::array<Graphic*, geometry::kColumns> RedCols{};
};

}  // namespace tavomi
