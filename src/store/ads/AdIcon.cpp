/*
 * Keeps a pulsing picture and its burst of lines in step on one object. `StartPulse` sets the next
 * due time, `OnFrame` watches for it, and `Pulse` swells the icon, then fires the lines as it
 * shrinks back.
 */
#include "store/ads/AdIcon.h"

#include "store/ads/AdBtnLinesAnim.h"
#include "store/ads/AdManager.h"
#include "widgets/Icons.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

constexpr float kPulsePeriod = 1, kSwellSeconds = 0.15f, kSwollen = 1.1f;
/// The size of icon that the lines were made for.
constexpr float kSizeForLines = 84;

}  // namespace

AdIcon::AdIcon(Paint paint)
    : lines_(GetObject().AddChild("Lines").Add<AdBtnLinesAnim>()),
      icon_(AddPicture(GetObject(), {}, GetObject().size, icons::kVideo)) {
  // At size 72 the scale is 72 / 84, about 0.86, so lines that reach 100 units end about 86 from
  // the middle.
  lines_.GetObject().scale = GetObject().size / kSizeForLines;
  SetPaint(paint);
}

void AdIcon::SetPaint(Paint paint) {
  Skin(icon_, paint);
  Skin(lines_, paint);
}

void AdIcon::StartPulse(Clock clock) {
  clock_ = clock;
  nextPulse_ = Time::Now(clock) + kPulsePeriod;
}

void AdIcon::Pulse() {
  const auto scaleTo = [this](float scale) {
    return tween::Scale(icon_.GetObject(), scale, kSwellSeconds)
        .With(Ease::OutCubic)
        .RealTime(clock_ == Clock::Real);
  };
  scaleTo(kSwollen).Then([this, scaleTo] {
    lines_.AnimateLines();
    scaleTo(1);
  });
}

void AdIcon::OnFrame() {
  ShowSprite();
  if (!nextPulse_ || !Time::Reached(*nextPulse_, clock_)) return;
  // Counts the next second from now, not from the missed due time, so a long stall gives one pulse
  // and not several in a row.
  StartPulse(clock_);
  Pulse();
}

void AdIcon::ShowSprite() {
  const Sprite sprite = AdManager::Instance().adsRemoved ? AdManager::kPremiumButton : icons::kVideo;
  if (icon_.GetSprite() != sprite) icon_.SetSprite(sprite);
}

AdIcon& AddAdIcon(Object& parent, Vec2 position, float size, Paint paint) {
  return parent.AddChild("AdIcon", position, Vec2(size)).Add<AdIcon>(paint);
}

}  // namespace tavomi
