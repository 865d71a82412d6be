#pragma once

#include "core/BadgeId.h"
#include "engine/base/Math.h"
#include "engine/draw/Sprite.h"

namespace tavomi {

class Image;
class Label;
class Object;

/// What a slot of the bar holds, and its pictures.
class fillBadges {
 public:
  static constexpr Vec2 kSize{116, 116};

  /// Any number that is no badge, such as an opponent might send, gives the wildcard's.
  static Sprite GetBadgeSprite(BadgeId badge);

  explicit fillBadges(Object& slot);

  /// Fills the slot with that badge at that price.
  void checkBadgeName(BadgeId Type, int price);
  void Empty();
  /// The lock of the slot that can be bought next is brighter. `Empty` takes it away.
  void ShowLock(bool next);
  void ShowBoost(bool boosted) const;

  BadgeId BadgeType() const { return badge_; }
  int BadgeValue() const { return price_; }
  bool Locked() const { return locked_; }

  /// The badge's picture, and over it the copy that fills up as it cools down.
  Image& MyImg;
  Image& TimerImg;
  /// Under the picture.
  Label& BvText;

 private:
  void Show(Sprite sprite);

  Object& boost_;
  BadgeId badge_ = BadgeId::None;
  int price_ = 0;
  bool locked_ = false;
};

}  // namespace tavomi
