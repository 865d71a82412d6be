/*
 * Rolls a number by sliding two labels down together inside a clipped window, after which they
 * swap roles.
 */
#include "badges/loadout/RollingNumber.h"

#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRollSeconds = 0.5f;

Label& AddNumber(Object& window, float y, int number) {
  return AddLabel(window, {0, y}, window.size, std::to_string(number), type::kValue.In(palette::kOnAccent));
}

}  // namespace

RollingNumber::RollingNumber(int first) {
  Object& window = GetObject();
  AddBox(window, {}, window.size, palette::kAmber, kFullyRound);
  window.Add<Clipper>();
  shown_ = &AddNumber(window, 0, first);
  waiting_ = &AddNumber(window, window.size.y, first);
}

void RollingNumber::RollTo(int number) {
  const float height = GetObject().size.y;
  waiting_->text = std::to_string(number);
  // The last roll left this label below the window, so it must go back above before it can slide
  // in. Before the first roll it already waits there.
  waiting_->GetObject().position.y = height;
  tween::MoveY(waiting_->GetObject(), 0, kRollSeconds).With(Ease::InOutQuad);
  tween::MoveY(shown_->GetObject(), -height, kRollSeconds).With(Ease::InOutQuad);
  std::swap(shown_, waiting_);
}

}  // namespace tavomi
