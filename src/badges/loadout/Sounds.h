/*
 * Names the loadout's sound clips in one place for the code that plays them.
 */
#pragma once

#include "engine/audio/Clip.h"

namespace tavomi::loadout_sound {

inline constexpr Clip kPop{"loadout/pop"};
inline constexpr Clip kSwipe{"loadout/swipe"};
inline constexpr Clip kLucky{"loadout/lucky"};

}  // namespace tavomi::loadout_sound
