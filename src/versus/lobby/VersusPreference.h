#pragma once

#include <vector>

#include "online/base/GameVariation.h"

namespace tavomi {

/// Whether the player wants bets, or badges, in a quick match.
enum class VersusPreference : int { On = 1, Off = 2, Any = 3 };

/// Also leads from a stored number that is none of the three back to `On`.
constexpr VersusPreference Next(VersusPreference preference) {
  using enum VersusPreference;
  return preference == On ? Off : preference == Off ? Any : On;
}

struct VariationSearch {
  GameVariation primary;
  /// All that will do, the primary one first. Empty unless a preference is `Any`.
  std::vector<GameVariation> list;
};

VariationSearch ChooseVariations(VersusPreference bets, VersusPreference badges, int coins);

}  // namespace tavomi
