#include "widgets/Toggle.h"

#include "engine/ui/Touchable.h"
#include "widgets/Icons.h"
#include "widgets/Panels.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

constexpr float kKnobSize = 72;
constexpr float kMarkSize = 40;
constexpr float kSlideSeconds = 0.14f;

}  // namespace

Toggle::Toggle(bool on)
    : track_(GetObject().Add<Circle>()),
      knob_(AddBox(GetObject(), {}, Vec2(kKnobSize), kWhite, kFullyRound)),
      mark_(AddIcon(knob_.GetObject(), {}, kMarkSize, {})),
      on_(on) {
  track_.blocksTouches = true;
  knob_.GetObject().position.x = KnobX();
  Repaint();
  TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer&) {
    Set(!on_);
    Changed.Emit(on_);
  });
}

Toggle& Toggle::OnChange(std::function<void(bool)> action) {
  Changed.Connect(*this, std::move(action));
  return *this;
}

void Toggle::Set(bool on) {
  on_ = on;
  Repaint();
  tween::MoveX(knob_.GetObject(), KnobX(), kSlideSeconds).With(Ease::OutCubic).RealTime();
}

float Toggle::KnobX() const { return (kSize.x - kSize.y) / (on_ ? 2 : -2); }

void Toggle::Repaint() {
  Skin(track_, on_ ? palette::kGreen : palette::kRaised);
  Skin(knob_, on_ ? kWhite : palette::kQuietText);
  Skin(mark_, on_ ? palette::kOnAccent : palette::kRaised);
  mark_.SetSprite(on_ ? icons::kCheck : icons::kClose);
}

Toggle& AddToggle(Object& parent, std::string name, Vec2 position, bool on) {
  return parent.AddChild(std::move(name), position, Toggle::kSize).Add<Toggle>(on);
}

}  // namespace tavomi
