#include "badges/banners/BadgeBanners.h"

#include "board/hud/MatchHud.h"
#include "core/audio/AudioManager.h"
#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kLuckyA{"badges/lucky"};
constexpr Clip kUnluckyA{"badges/unlucky"};

constexpr BadgeFlag::Style kShieldFlag{"badges/effects/flag-shield", {0.25f, 0.4f, 0.57f}, 25, 0};
constexpr BadgeFlag::Style kLifeFlag{"badges/effects/flag-life", Color::Bytes(249, 93, 72), 15, 1};

/// A banner slides in from `travel` above, and after `leavesAt` on to as far below.
struct Passage {
  float travel, slideSeconds, leavesAt, endsAt;
};
constexpr Passage kFacePassage{420, 0.3f, 1, 1.4f};
constexpr Passage kPillPassage{350, 0.35f, 0.6f, 0.96f};

Object& AddWindow(Object& top) {
  Object& window = top.AddChild("BadgeBanners").Stretch();
  window.order = order::kHud + 1;
  return window.Add<Clipper>().GetObject();
}

Object& AddEdge(Object& top) {
  Object& edge = top.AddChild("BadgeFlags").Anchor({0.5f, 0});
  edge.order = order::kHud - 1;
  return edge;
}

Object& Pass(Object& window, Sprite picture, Paint paint, const Passage& passage) {
  Slab& slab = AddSlab(window, {0, passage.travel}, {460, 196}, paint, kPanelRadius);
  slab.Face().AddChild("Picture").Add<Image>(picture);

  Object& banner = slab.GetObject();
  tween::MoveY(banner, 0, passage.slideSeconds).With(Ease::OutCubic);
  tween::MoveY(banner, -passage.travel, passage.slideSeconds).With(Ease::InCubic).Delay(passage.leavesAt);
  banner.DestroyAfter(passage.endsAt);
  return banner;
}

}  // namespace

BadgeBanners::BadgeBanners(MatchHud& hud)
    : window_(AddWindow(hud.top)),
      edge_(AddEdge(hud.top)),
      shieldFlag(edge_, kShieldFlag),
      lifeFlag(edge_, kLifeFlag),
      opponent(edge_) {}

void BadgeBanners::GetLucky(bool Lucky) {
  if (face_) return;
  AudioManager::PlayEffect3(Lucky ? kLuckyA : kUnluckyA);
  face_ = Lucky ? Pass(window_, "badges/effects/happy", palette::kGreen, kFacePassage)
                : Pass(window_, "badges/effects/sad", palette::kViolet, kFacePassage);
}

void BadgeBanners::PillUiAnim() {
  if (!pill_) pill_ = Pass(window_, "badges/effects/pill", palette::kBlue, kPillPassage);
}

void BadgeBanners::ReturnFlags() {
  shieldFlag.Return();
  lifeFlag.Return();
}

}  // namespace tavomi
