/*
 * Dresses a scene as a page under the main menu. AddMenuPage lays the rays on a canvas of their
 * own, makes sure the kept title exists, stores the page's answer to going back in the shared
 * TitleState and adds the banner. A tap on the title and the back key both ask that stored answer,
 * and the Leaving signal then sends the banner out.
 */
#include "widgets/title/MenuPage.h"

#include "engine/draw/Canvas.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Paint kRay{Color::Hex(0x20242c), Color::Hex(0xf6f2ea)};
constexpr int kRaysPerFan = 9;
constexpr float kRayStep = 360.f / kRaysPerFan;
constexpr float kRayWidth = kRayStep / 3;
constexpr float kRayLength = 2400;

Object& AddFan(Object& canvas, float y, float turn) {
  Object& fan = canvas.AddChild("Rays", {0, y});
  for (int i = 0; i < kRaysPerFan; ++i) {
    const float angle = turn + kRayStep * static_cast<float>(i);
    const std::vector corners{Vec2(0), Direction(angle - kRayWidth / 2) * kRayLength,
                              Direction(angle + kRayWidth / 2) * kRayLength};
    Skin(fan.Add<Polygon>(kWhite, corners), kRay);
  }
  return fan;
}

}  // namespace

void AddRays(float y) {
  Object& canvas = Canvas::Create("RaysAnimation", Canvas::kDefaultOrder - 2);
  Object& first = AddFan(canvas, y, 90);
  // Half a step is 20 degrees, which puts these rays in the gaps of the first fan. Equal delays
  // and durations keep the two fades opposed, so one fan dims as the other comes up.
  Object& second = AddFan(canvas, y, 90 + kRayStep / 2);
  second.alpha = 0;
  tween::Fade(first, 0, 0.8f).Delay(1.5f).PingPong();
  tween::Fade(second, 1, 0.8f).Delay(1.5f).PingPong();
}

PhraseAnimationController& AddMenuPage(Object& canvas, std::string name, Paint paint, const Tracked& owner,
                                       std::function<PageExit(bool androidBack)> onReturn) {
  AddRays(860);
  persistentTitle::Ensure();
  TitleState::Get().onReturn = {owner, std::move(onReturn)};
  AndroidBackBtn::SetHandler(owner, TitleTouch::OutFromAndroidBackBtn);

  PhraseAnimationController& banner = AddPhraseBanner(canvas, {0, -238}, {640, 88}, std::move(name), paint);
  banner.GetObject().Anchor({0.5f, 1}).SetSiblingIndex(0);
  TitleState::Get().Leaving.Connect(banner, [&banner] { banner.AnimateOut(); });
  return banner;
}

}  // namespace tavomi
