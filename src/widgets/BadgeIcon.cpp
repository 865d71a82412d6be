/*
 * Maps a badge to its picture and to the markup of its passive or tapped mark, and adds that
 * picture to a parent as a square image.
 */
#include "widgets/BadgeIcon.h"

#include "core/badges/Catalogue.h"
#include "widgets/Icons.h"

namespace tavomi {

Sprite BadgeSprite(BadgeId badge) { return Sprite(BadgePictureName(badge)); }

std::string BadgeKindMark(BadgeId badge) {
  return IsPassive(badge) ? "<sprite=loadout/auto>" : "<sprite=loadout/tap>";
}

Image& AddBadgeIcon(Object& parent, Vec2 position, BadgeId badge, float diameter) {
  return AddPicture(parent, position, Vec2(diameter), BadgeSprite(badge));
}

}  // namespace tavomi
