/*
 * Covers a parent with a sheet that blocks touches even at alpha 0, so only switching its object
 * off lets them through. Show therefore activates the object before it fades, and Hide deactivates
 * it once its fade has ended.
 */
#include "widgets/Dimmer.h"

#include "engine/draw/Shapes.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

constexpr Color kShade = Color::Hex(0x0b0d11);

}  // namespace

Dimmer::Dimmer() : sheet_(GetObject().Add<RoundedRect>(kShade.WithAlpha(0))) { sheet_.blocksTouches = true; }

void Dimmer::Show(float alpha, float seconds) {
  GetObject().SetActive(true);
  FadeTo(alpha, seconds);
}

void Dimmer::Hide(float seconds) {
  FadeTo(0, seconds).Then([this] { GetObject().SetActive(false); });
}

Dimmer& Dimmer::OnClick(std::function<void()> action) {
  TouchableOf(GetObject()).Click.Connect(*this, [action = std::move(action)](const Pointer&) { action(); });
  return *this;
}

Tween Dimmer::FadeTo(float alpha, float seconds) {
  // One fade at a time: a new one replaces the last, so Show and Hide do not both drive the alpha.
  fade_.Cancel();
  return fade_ = tween::Fade(sheet_, alpha, seconds).RealTime();
}

Dimmer& AddDimmer(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name)).Stretch();
  object.SetActive(false);
  return object.Add<Dimmer>();
}

}  // namespace tavomi
