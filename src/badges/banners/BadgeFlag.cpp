#include "badges/banners/BadgeFlag.h"

#include "engine/anim/Tween.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kPennant{"badges/effects/pennant"};

constexpr Vec2 kFirstFlag{-440, -36};
constexpr float kFlagStep = 140;
constexpr float kTopShownY = -48;
constexpr float kBackgroundHiddenY = 420, kTopHiddenY = 490;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kBarSize{1080, 16};

constexpr char kReturn[] = "Return";
constexpr char kSwitchOff[] = "SwitchOff";

}  // namespace

BadgeFlag::BadgeFlag(Object& edge, const Style& style)
    : style_(style),
      edge_(edge),
      flag_(edge.AddChild("Flag", kFirstFlag + Vec2(kFlagStep * static_cast<float>(style.place), 0))),
      background_(
          flag_.AddChild("Bg", {0, kBackgroundHiddenY}).Add<Image>(kPennant, style.color).GetObject()),
      top_(flag_.AddChild("Top", {0, kTopHiddenY}, Vec2(96)).Add<Image>(style.emblem).GetObject()) {
  flag_.SetActive(false);
}

void BadgeFlag::Put() {
  CancelCalls();
  flag_.SetActive(true);
  Slide(0, kTopShownY);
  AddBar();
  After(kReturn, style_.seconds, [this] { Return(); });
}

void BadgeFlag::AddBar() {
  if (bar_) bar_->Destroy();
  const Vec2 at{0, -kBarSize.y * (static_cast<float>(style_.place) + 0.5f)};
  bar_ = AddBox(edge_, at, kBarSize, style_.color, kFullyRound).GetObject();
  bar_->SetSiblingIndex(0);
  bar_->scale.x = 0;
  tween::ScaleX(*bar_, 1, 0.3f).With(Ease::OutCubic);
  tween::ScaleX(*bar_, 0, style_.seconds).Delay(0.4f);
}

void BadgeFlag::Return() {
  if (!bar_) return;
  bar_->Destroy();
  Cancel(kReturn);
  Slide(kBackgroundHiddenY, kTopHiddenY);
  After(kSwitchOff, 0.5f, [this] { flag_.SetActive(false); });
}

void BadgeFlag::Slide(float backgroundY, float topY) const {
  tween::MoveY(background_, backgroundY, kSlideSeconds).With(Ease::OutCubic);
  tween::MoveY(top_, topY, kSlideSeconds).With(Ease::OutCubic);
}

}  // namespace tavomi
