#include "versus/lobby/account/LoginMessages.h"

#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kAreaSize{830, 150};
constexpr float kSlideSeconds = 0.15f, kPauseSeconds = 0.1f;

}  // namespace

Label& AddMessageArea(Object& parent, Vec2 position, std::string text) {
  Object& slot = parent.AddChild("Message", position, kAreaSize);
  slot.Add<Clipper>();
  return AddLabel(slot, {}, kAreaSize, std::move(text));
}

void LoginMessages::ShowLoginMessage(Label& area, std::string text) {
  if (moving_ && moving_ != &area) return;
  next_ = std::move(text);
  if (std::exchange(moving_, &area)) return;
  tween::MoveY(area.GetObject(), -kAreaSize.y, kSlideSeconds).With(Ease::InCubic).Then([this, &area] {
    area.text = next_;
    tween::MoveY(area.GetObject(), 0, kSlideSeconds).With(Ease::OutCubic).Delay(kPauseSeconds).Then([this] {
      moving_ = nullptr;
    });
  });
}

}  // namespace tavomi
