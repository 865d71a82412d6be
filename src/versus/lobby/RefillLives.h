#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

/// Makes a tap on its object bring the next life at once. It is for trying out the countdown, and nothing
/// that players see carries it.
class RefillLives final : public Component {
 public:
  RefillLives();
};

}  // namespace tavomi
