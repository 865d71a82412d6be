#include "badges/bar/fillBadges.h"

#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kLock{"badges/bar/lock"};
constexpr Sprite kBoost{"badges/bar/boost"};

}  // namespace

Sprite fillBadges::GetBadgeSprite(BadgeId badge) {
  return BadgeSprite(IsBadge(badge) ? badge : BadgeId::Wildcard);
}

fillBadges::fillBadges(Object& slot)
    : MyImg(slot.Add<Image>()),
      TimerImg(slot.AddChild("Timer", {}, kSize).Add<Image>(Sprite(), kClear)),
      BvText(AddLabel(slot, {0, -84}, {146, 46}, "", type::kValue.Sized(34).In(palette::kGreenText))),
      boost_(slot.AddChild("Boost", {44, 44}).Add<Image>(kBoost).GetObject()) {
  Empty();
}

void fillBadges::checkBadgeName(BadgeId Type, int price) {
  badge_ = Type;
  price_ = price;
  Show(BadgeSprite(Type));

  Object& slot = MyImg.GetObject();
  slot.scale = Vec2(0.5f);
  tween::Scale(slot, 1, 0.5f).With(Ease::OutBack);
}

void fillBadges::Empty() {
  badge_ = BadgeId::None;
  price_ = 0;
  Show({});
  ShowBoost(false);
}

void fillBadges::ShowLock(bool next) {
  Show(kLock);
  locked_ = true;
  // Faded, not darkened, so that it recedes in either theme.
  MyImg.color.a = next ? 1 : 0.4f;
}

void fillBadges::ShowBoost(bool boosted) const { boost_.SetActive(boosted); }

void fillBadges::Show(Sprite sprite) {
  locked_ = false;
  MyImg.SetSprite(sprite);
  MyImg.color = kWhite;
  MyImg.blocksTouches = static_cast<bool>(sprite);
  TimerImg.SetSprite(sprite);
}

}  // namespace tavomi
