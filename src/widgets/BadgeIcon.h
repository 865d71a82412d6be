#pragma once

#include "core/BadgeId.h"
#include "engine/draw/Image.h"

namespace tavomi {

/// The native size of a badge's picture, which is a disc.
inline constexpr float kBadgeSize = 116;

/// No sprite for what is no badge.
Sprite BadgeSprite(BadgeId badge);

Image& AddBadgeIcon(Object& parent, Vec2 position, BadgeId badge, float diameter = kBadgeSize);

}  // namespace tavomi
