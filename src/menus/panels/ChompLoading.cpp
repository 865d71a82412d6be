/*
 * Covers the screen with the text of one tip, a spinner and a small animation chosen by the tip's
 * number. One object, picture_, carries the animation: Show replaces its children, while the
 * tweens turn and scale the object itself, so a movement carries on across a change of face. The
 * longer animations are endless routines handed to Run, and the simple ones repeat a swell through
 * Pulse.
 */
#include "menus/panels/ChompLoading.h"

#include "board/tiles/TileEffects.h"
#include "board/tiles/TileFace.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kPictureSize{1.4f, 1.4f};

/// In the order of LangCode.
constexpr std::u32string_view kRareLetters[] = {U"jqxz", U"kñwx", U"ёщъэ", U"kwxy",
                                                U"kwyç", U"qxyß", U"jqwy"};

// The outer object holds the scale of 190 that turns tile units into screen units, so a picture
// 1.4 wide comes out 266 wide. The inner one is returned with its own scale left free for Swell.
Object& AddPictureFrame(Object& screen) {
  Object& frame = screen.AddChild("TipPicture", {0, 220});
  frame.scale = Vec2(190);
  return frame.AddChild("Picture");
}

}  // namespace

void ChompLoading::StartLoad(Object& canvas) {
  Object& screen = AddBlocker(canvas, "LoadingScreen");
  screen.alpha = 0;
  tween::Fade(screen, 1, 0.2f);
  screen.Add<ChompLoading>(Rng().Int(1, kTips + 1));
}

ChompLoading::ChompLoading(int tip) : picture_(AddPictureFrame(GetObject())) {
  AddLabel(GetObject(), {0, -150}, {840, 320}, GetText(fmt::format("LoadTxt{:02}", tip)),
           type::kBody.Sized(50).Aligned(Align::Top));
  AddSpinner(GetObject(), {0, -560}, 80);
  ReadyTipAnim(tip);
}

void ChompLoading::ReadyTipAnim(int tip) {
  using enum BadgeId;
  switch (tip) {
    case 10: return Pulse("menu/tip-like");
    case 12: return Pulse(BadgeSprite(FirstAid));
    case 13: return Pulse(BadgeSprite(Cutter));
    case 14: return Pulse(BadgeSprite(BouncingBall));
    case 15: return Pulse("board/cross");
    case 16: Run(Spin({{"menu/medal-silver"}, {"menu/medal-gold"}})); break;
    case 17: Run(Spin({{BadgeSprite(Tank)}, {BadgeSprite(Chomp)}})); break;
    case 18: Run(Spin({{BadgeSprite(Wildcard)}, {.letter = U's'}})); break;
    case 19: Run(SpinLetters(kRareLetters[LanguageIndex(Data().langVal)])); break;
    case 20: Run(SpinLetters(U"acuq")); break;
    case 21: Run(EmptyStack()); break;
    case 22: Run(Cure()); break;
    case 23:
    case 24:
      Show({.letter = U'h', .face = Face::IceTrap});
      effects::IceLoop(picture_).scale = Vec2(1.2f);
      break;
    case 25: Run(SpyBlink()); break;
    case 26: return Pulse("menu/tip-gift");
    // Tips without a case of their own, such as 1 or 11, land here.
    default: return Pulse(BadgeSprite(Chomp));
  }
}

void ChompLoading::Show(const Side& side) {
  picture_.DestroyChildren();
  if (side.sprite) {
    AddPicture(picture_, {}, kPictureSize, side.sprite);
  } else {
    TileFace::Create(picture_).Show(side.face, side.letter);
  }
}

void ChompLoading::Swell(float scale, float seconds) {
  tween::Scale(picture_, scale, seconds).With(Ease::InOutCubic).PingPong(2);
}

void ChompLoading::Pulse(Sprite sprite) {
  Show({sprite});
  Every("PulseSprite", 0.5f, 1, [this] { Swell(1.1f, 0.2f); });
}

// `sides` must not be empty. It is taken by value, so that the routine owns it across its waits.
Routine ChompLoading::Spin(std::vector<Side> sides) {
  Show(sides[0]);
  co_await Seconds(0.5f);
  for (std::size_t lap = 1;; ++lap) {
    tween::TurnY(picture_, 90, 0.1f).PingPong(2);
    co_await Seconds(0.1f);
    // After 0.1 s the picture stands edge on at 90 degrees, which hides the swap. With two sides,
    // lap 1 shows the second and lap 2 the first again.
    Show(sides[lap % sides.size()]);
    co_await Seconds(0.9f);
  }
}

Routine ChompLoading::SpinLetters(std::u32string_view letters) {
  std::vector<Side> sides;
  for (const char32_t letter : letters) sides.push_back({.letter = letter});
  return Spin(std::move(sides));
}

Routine ChompLoading::EmptyStack() {
  constexpr int kSteps = 8;
  const Sprite burner = BadgeSprite(BadgeId::FatBurner);
  // This darkened copy stays whole underneath and shows through where the stack above it has
  // emptied.
  AddPicture(picture_, {}, kPictureSize, burner).color = kWhite.Shaded(0.35f);
  Image& stack = AddPicture(picture_, {}, kPictureSize, burner);
  stack.fill = Fill::From(Edge::Bottom);

  for (int lap = kSteps;;) {
    // Runs 7, 6 and so on to 0, then jumps to 8, so the fill goes from 0.875 down to empty and
    // back to full.
    lap = lap == 0 ? kSteps : lap - 1;
    Swell(1.05f, 0.1f);
    co_await Seconds(0.05f);
    stack.fill.amount = static_cast<float>(lap) / kSteps;
    co_await Seconds(1.2f);
  }
}

Routine ChompLoading::Cure() {
  while (true) {
    Show({.letter = U'c', .face = Face::Burnt});
    co_await Seconds(1);
    Swell(1.1f, 0.1f);
    Show({.letter = U'c'});
    co_await Seconds(0.3f);
    effects::PillShine(picture_, /*vowel=*/false);
    co_await Seconds(1.34f);
    Swell(0.95f, 0.1f);
  }
}

Routine ChompLoading::SpyBlink() {
  Show({.letter = U'a'});
  // Show would destroy the plain tile, so the second face is laid over it by hand, and only its
  // alpha changes.
  TileFace& face = TileFace::Create(picture_);
  face.Show(Face::Spy, U'a');
  Object& spy = face.GetObject();
  spy.alpha = 0;
  co_await Seconds(0.5f);
  while (true) {
    tween::Fade(spy, 0.5f, 0.1f);
    co_await Seconds(0.15f);
    tween::Fade(spy, 0, 0.1f);
    co_await Seconds(0.85f);
  }
}

}  // namespace tavomi
