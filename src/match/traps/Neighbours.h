#pragma once

#include "board/rules/Geometry.h"
#include "board/touchController.h"
#include "engine/physics/Physics.h"

namespace tavomi {

/// The tile right beside this one in that direction, unless it is on its way out.
inline touchController* NeighbourOf(const touchController& tile, Vec2 direction) {
  constexpr float kReach = 0.5f;
  const auto hit = physics::Raycast(tile.Position(), direction, kReach, BoomMask);
  touchController* neighbour = hit ? touchController::Of(hit->object) : nullptr;
  return neighbour && neighbour->InPlay() ? neighbour : nullptr;
}

}  // namespace tavomi
