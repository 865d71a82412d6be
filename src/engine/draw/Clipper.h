#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

/// Hides what its object's descendants draw outside the object's rectangle, from the eye and from
/// the finger. A rotated object clips to the upright box around it.
class Clipper final : public Component {};

}  // namespace tavomi
