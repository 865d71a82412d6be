#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// Three dots that hop one after another, for as long as the object is active. It starts hidden.
Object& AddWaitingDots(Object& parent, Vec2 position);

}  // namespace tavomi
