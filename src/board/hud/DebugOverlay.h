#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace tavomi {

class Label;

/// The spawner's figures, for tuning. Hidden unless the environment variable TAVOMI_DEBUG_OVERLAY is set.
class DebugOverlay {
 public:
  enum class Line { SpawnTime, NumVocals, TrapTime, TimeVal, TierNum };

  explicit DebugOverlay(Object& stage);

  void Show(Line line, float value) const;
  Object& Root() const { return root_; }

 private:
  Object& root_;
  std::array<Label*, 5> values_{};
};

}  // namespace tavomi
