#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Component.h"

namespace tavomi {

/// Counts taps anywhere on the screen. Only the first finger of a gesture counts, when it lifts.
class TouchCounter final : public Component {
 public:
  void SetCounting(bool set) { canCount_ = set; }
  int GetTouchCountAndReset() { return std::exchange(curCount_, 0); }

  void OnFrame() override;

 private:
  bool canCount_ = false;
  int curCount_ = 0;
  std::optional<int> finger_;
};

}  // namespace tavomi
