#pragma once

#include <string>

#include "core/BadgeId.h"
#include "engine/draw/Image.h"

namespace tavomi {

/// The native size of a badge's picture, which is a disc.
inline constexpr float kBadgeSize = 116;
/// Its size on a card of the loadout.
inline constexpr float kCardBadgeSize = 136;

/// No sprite for what is no badge.
Sprite BadgeSprite(BadgeId badge);

/// Markup for the small picture that tells a badge which is tapped from one that acts by itself.
std::string BadgeKindMark(BadgeId badge);

Image& AddBadgeIcon(Object& parent, Vec2 position, BadgeId badge, float diameter = kBadgeSize);

}  // namespace tavomi
