#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// The pause menu's row of switches for sound, music, vibration and input. Each keeps a preference.
void AddOptionSwitches(Object& panel, Vec2 position, float width);

}  // namespace tavomi
