#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Math.h"

/// Scripts measure from the top left, as pictures do, and the engine from the bottom left.
namespace tavomi::drive {

class Arguments;

/// Reads "X Y" as a point of the engine's screen.
Vec2 ReadPoint(Arguments& arguments);
/// A box of the engine's screen as [x, y, width, height].
nlohmann::json RectToJson(const Rect& onScreen);

}  // namespace tavomi::drive
