#include "board/hud/DebugOverlay.h"

#include <cstdlib>

#include "widgets/Widgets.h"

namespace tavomi {

DebugOverlay::DebugOverlay(Object& stage) : root_(stage.AddChild("DebugOverlay", {-380, 690})) {
  constexpr const char* kNames[] = {"spawn", "vowels", "trap", "time", "tier"};
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const Vec2 position(0, -44.f * static_cast<float>(i));
    AddLabel(root_, position, {260, 44}, kNames[i], type::kCaption.Left());
    values_[i] = &AddLabel(root_, position, {260, 44}, "", type::kCaption.Right());
  }
  root_.SetActive(std::getenv("TAVOMI_DEBUG_OVERLAY") != nullptr);
}

void DebugOverlay::Show(Line line, float value) const {
  if (root_.IsActive()) values_[static_cast<int>(line)]->text = fmt::format("{:g}", value);
}

}  // namespace tavomi
