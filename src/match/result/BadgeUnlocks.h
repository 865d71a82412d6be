#pragma once

#include <vector>

#include "core/BadgeId.h"

namespace tavomi {

/// Takes back the tutorial's free tank, and unlocks, reports and saves every badge whose goal has been
/// reached. Returns those, in the order of their numbers.
std::vector<BadgeId> CheckUnlockedBadges();

}  // namespace tavomi
