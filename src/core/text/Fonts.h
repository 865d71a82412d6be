#pragma once

#include "engine/draw/Font.h"

/// The game's four fonts. Scenes are built with the Latin pair; in Russian their labels are given the
/// Cyrillic pair, which is a little lighter because its letters are denser.
namespace tavomi::LangManager {

inline constexpr Font kBoldFont = kFontHeavy;
inline constexpr Font kRegularFont = kFontMedium;
inline constexpr Font kCyrillicMediumFont{Font::Weight::Bold, "Cyrillic"};
inline constexpr Font kCyrillicLightFont{Font::Weight::Regular, "Cyrillic"};

}  // namespace tavomi::LangManager
