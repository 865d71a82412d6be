#pragma once

#include "engine/scene/Object.h"
#include "widgets/Palette.h"

namespace tavomi {

/// A ring that turns on real time, to say that something is on its way. Deactivate it when that has come.
Object& AddSpinner(Object& parent, Vec2 position, float size = 96, Paint paint = palette::kText);

}  // namespace tavomi
