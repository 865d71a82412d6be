#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// Two phones that call to each other in turn, for as long as the object is active. It starts hidden.
Object& AddSearchWaves(Object& parent, Vec2 position);

}  // namespace tavomi
