#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "online/base/GameVariation.h"

namespace tavomi {

/// The variations that one quick-match search goes through, the most wanted first. Each is searched in
/// turn; when none of them has a room waiting, a room of the first is opened.
class VariationQueue {
 public:
  VariationQueue() = default;
  /// Never empty.
  explicit VariationQueue(std::vector<GameVariation> modes) : modes_(std::move(modes)) {}

  GameVariation First() const { return modes_.at(0); }
  /// The next variation to search, or none when all have been searched.
  std::optional<GameVariation> Next() {
    if (index_ + 1 >= modes_.size()) return std::nullopt;
    return modes_[++index_];
  }

 private:
  std::vector<GameVariation> modes_;
  std::size_t index_ = 0;
};

}  // namespace tavomi
