#pragma once

#include <string>

#include "core/BadgeId.h"
#include "engine/base/Signal.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "widgets/Palette.h"

namespace tavomi {

class AdIcon;
class Button;
class Image;
class Label;

/// The strip that offers a badge for a rewarded ad, under the cards and under the unlock popup.
class GiftBanner {
 public:
  /// The driver knows its button by `name`.
  GiftBanner(Object& parent, std::string name, Vec2 position, float width);

  /// With None, a surprise. `tryIt` is for a badge that the player has just tried to equip.
  void ShowOffer(BadgeId badge, bool tryIt);
  void ShowFailure();

  Signal<> Watch;
  Object& group;
  /// The watch button's colour once no ad came.
  Color failedButton = Color::Bytes(255, 112, 124);

 private:
  void Show(Sprite icon, std::string upper, std::string lower, Paint background, Paint button);

  Image& icon_;
  Label& upper_;
  Label& lower_;
  Button& watch_;
  AdIcon& watchIcon_;
};

}  // namespace tavomi
