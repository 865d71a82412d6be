#pragma once

#include "engine/draw/Image.h"
#include "widgets/Palette.h"

namespace tavomi {

/// The pictures that many screens share. All but the coin are white, to be painted.
namespace icons {

inline constexpr Sprite kArrowDown{"icons/arrow-down"};
inline constexpr Sprite kArrowLeft{"icons/arrow-left"};
inline constexpr Sprite kArrowRight{"icons/arrow-right"};
inline constexpr Sprite kArrowUp{"icons/arrow-up"};
inline constexpr Sprite kBack{"icons/back"};
inline constexpr Sprite kCart{"icons/cart"};
inline constexpr Sprite kCheck{"icons/check"};
inline constexpr Sprite kChevronDown{"icons/chevron-down"};
inline constexpr Sprite kChevronLeft{"icons/chevron-left"};
inline constexpr Sprite kChevronRight{"icons/chevron-right"};
inline constexpr Sprite kChevronUp{"icons/chevron-up"};
inline constexpr Sprite kClock{"icons/clock"};
inline constexpr Sprite kClose{"icons/close"};
inline constexpr Sprite kCoin{"icons/coin"};
inline constexpr Sprite kCrown{"icons/crown"};
inline constexpr Sprite kFriends{"icons/friends"};
inline constexpr Sprite kGear{"icons/gear"};
inline constexpr Sprite kGift{"icons/gift"};
inline constexpr Sprite kGlobe{"icons/globe"};
inline constexpr Sprite kHeart{"icons/heart"};
inline constexpr Sprite kHome{"icons/home"};
inline constexpr Sprite kInfo{"icons/info"};
inline constexpr Sprite kLock{"icons/lock"};
inline constexpr Sprite kMinus{"icons/minus"};
inline constexpr Sprite kMusic{"icons/music"};
inline constexpr Sprite kPause{"icons/pause"};
inline constexpr Sprite kPerson{"icons/person"};
inline constexpr Sprite kPlay{"icons/play"};
inline constexpr Sprite kPlus{"icons/plus"};
inline constexpr Sprite kQuestion{"icons/question"};
inline constexpr Sprite kRetry{"icons/retry"};
inline constexpr Sprite kSkull{"icons/skull"};
inline constexpr Sprite kSound{"icons/sound"};
inline constexpr Sprite kSpinner{"icons/spinner"};
inline constexpr Sprite kStar{"icons/star"};
inline constexpr Sprite kTrophy{"icons/trophy"};
inline constexpr Sprite kVibration{"icons/vibration"};
inline constexpr Sprite kVideo{"icons/video"};

}  // namespace icons

/// A white picture in a paint, fitted into a square of that size.
Image& AddIcon(Object& parent, Vec2 position, float size, Sprite icon, Paint paint = palette::kText);

/// A picture in its own colours, fitted into the box. Without a box it has its native size.
Image& AddPicture(Object& parent, Vec2 position, Vec2 size, Sprite picture);

}  // namespace tavomi
