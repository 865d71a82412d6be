#include "badges/banners/OpBadgeBanners.h"

#include "badges/bar/fillBadges.h"
#include "engine/anim/Tween.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Clear of the peek button in the corner.
constexpr Vec2 kFirstBanner{280, -40};
constexpr Vec2 kBannerSize{120, 170};
constexpr float kStep = 128;
constexpr float kHiddenY = 170;
constexpr float kShownSeconds = 3;

float PlaceX(int place) { return -kStep * static_cast<float>(place); }

}  // namespace

OpBadgeBanners::OpBadgeBanners(Object& edge) : group_(edge.AddChild("OpBadgeGroup", kFirstBanner)) {}

Routine OpBadgeBanners::Show(BadgeId badge) {
  const auto barsOut = static_cast<int>(group_.ChildList().size());
  Object& banner =
      AddBox(group_, {PlaceX(barsOut), kHiddenY}, kBannerSize, palette::kRed, kBannerSize.x / 2).GetObject();
  banner.AddChild("Badge", {0, (kBannerSize.x - kBannerSize.y) / 2}, Vec2(100))
      .Add<Image>(fillBadges::GetBadgeSprite(badge));
  tween::MoveY(banner, 0, 0.3f).With(Ease::OutCubic);

  co_await Seconds(kShownSeconds);
  tween::MoveY(banner, kHiddenY, 0.3f).With(Ease::InCubic);
  co_await Seconds(0.32f);
  banner.Destroy();
  for (Object* other : group_.Children())
    tween::MoveX(*other, PlaceX(other->SiblingIndex()), 0.2f).With(Ease::InOutQuad);
}

}  // namespace tavomi
