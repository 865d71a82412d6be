#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"

/// The pictures and colours that offers share. They are the same in both themes.
namespace tavomi::offer {

inline constexpr Sprite kSadFace{"store/face-sad"};
inline constexpr Sprite kHappyFace{"store/face-happy"};

struct BannerColors {
  Color background, button;
};

inline constexpr BannerColors kBanner{Color::Bytes(135, 70, 104), Color::Bytes(163, 84, 123)};
inline constexpr Color kFailedBanner = Color::Bytes(229, 76, 88);

}  // namespace tavomi::offer
