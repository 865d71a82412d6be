#include "board/hud/WordFlash.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// In the order of Kind.
constexpr Color kColors[] = {Color::Hex(0x02A383), Color::Hex(0xB93F4E), Color::Hex(0x68AAA8),
                             Color::Hex(0xF5B84F)};

}  // namespace

WordFlash::WordFlash(Object& typingZone)
    : background_(typingZone.AddChild("TypeCandyBg").Stretch().Add<RoundedRect>(kClear, kSlabRadius)),
      wave_(typingZone.AddChild("TypeCandyCirc", {}, typingZone.size).Add<RoundedRect>(kClear, kSlabRadius)) {
}

void WordFlash::AnimType(Kind kind) {
  if (!flash_.IsRunning()) flash_ = Run(Flash(kColors[static_cast<int>(kind)]));
}

Routine WordFlash::Flash(Color color) {
  Object& wave = wave_.GetObject();
  const Vec2 zone = wave.Parent()->size;
  background_.color = color.WithAlpha(0);
  wave_.color = color;
  wave.size = Vec2(0);
  tween::Fade(background_, 0.3f, 0.15f).RealTime();
  // A circle that grows until the zone holds it in.
  tween::Value(wave, 0, 1.05f * zone.x, 0.6f,
               [&wave, zone](float diameter) {
                 wave.size = {std::min(diameter, zone.x), std::min(diameter, zone.y)};
               })
      .With(Ease::InOutQuad)
      .RealTime();
  co_await RealSeconds(0.45f);

  tween::Fade(background_, 0, 0.15f).RealTime();
  tween::Fade(wave_, 0, 0.15f).RealTime();
  co_await RealSeconds(0.17f);
  co_await NextFrame();
}

}  // namespace tavomi
