#pragma once

#include <functional>
#include <vector>

#include "engine/draw/Particles.h"
#include "widgets/Icons.h"

namespace tavomi {

/// Coins that spill out at one place or several, hover, and are then drawn to a target ever faster.
class CoinFlight {
 public:
  /// The coins are drawn over everything else of `parent`.
  explicit CoinFlight(Object& parent) : parent_(&parent) {}

  void Spill(const Object& from, float rate, Sprite coin = icons::kCoin);
  /// Ends when the last coin has arrived; `arrived` is called for each.
  Routine FlyTo(const Object& target, std::function<void()> arrived);

 private:
  Object* parent_;
  std::vector<Particles*> emitters_;
};

}  // namespace tavomi
