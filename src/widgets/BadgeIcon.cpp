#include "widgets/BadgeIcon.h"

#include "core/badges/Catalogue.h"
#include "widgets/Icons.h"

namespace tavomi {

Sprite BadgeSprite(BadgeId badge) { return Sprite(BadgePictureName(badge)); }

Image& AddBadgeIcon(Object& parent, Vec2 position, BadgeId badge, float diameter) {
  return AddPicture(parent, position, Vec2(diameter), BadgeSprite(badge));
}

}  // namespace tavomi
