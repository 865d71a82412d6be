#include "board/hud/Countdown.h"

#include "board/hud/ScoreDisplay.h"
#include "core/audio/AudioManager.h"
#include "core/text/MenuLanghandler.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kCountDown{"board/count"};
constexpr float kBeat = 0.6f;

// The strip's heights: before the count, at each of its cells, and after it.
constexpr float kStartY = 940;
constexpr float kDigitY[] = {632, 324, 7};
constexpr float kGoY = -301;
constexpr float kEndY = -685;

}  // namespace

Countdown::Countdown(Object& window, ScoreDisplay& score)
    : strip_(window.AddChild("CountdownHolder", {0, kStartY})), score_(score) {
  constexpr Vec2 kCell{380, 170};
  int digit = 3;
  for (const float y : kDigitY)
    AddLabel(strip_, {0, -y}, kCell, std::to_string(digit--), type::kTitle.Sized(136));
  AddLabel(strip_, {0, -kGoY}, kCell, "GO!", type::kTitle.Sized(120).In(palette::kGreenText))
      .NoWrap()
      .GetObject()
      .Add<MenuLanghandler>("CountdownGo");
}

Routine Countdown::AnimateCountdown() {
  co_await Seconds(0.7f);
  for (const float y : kDigitY) {
    tween::MoveY(strip_, y, kBeat).With(Ease::InOutCirc);
    After(0.2f, [] { AudioManager::PlayEffect2(kCountDown); });
    co_await Seconds(kBeat);
  }
  tween::MoveY(strip_, kGoY, kBeat).With(Ease::OutBack).Delay(0.3f);
  After(0.4f, [] { AudioManager::PlayEffect2(kFinalCount); });
  co_await Seconds(2 * kBeat);

  constexpr float kLag = 0.05f;
  tween::MoveY(strip_, kEndY, kBeat).With(Ease::InOutCirc).Delay(kLag);
  score_.SlideIn(kLag);
  strip_.DestroyAfter(0.4f);
}

}  // namespace tavomi
