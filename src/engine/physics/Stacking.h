#pragma once

#include <span>
#include <vector>

#include "engine/base/Layers.h"
#include "engine/base/Math.h"

namespace tavomi {

/// What one body does along y during a step.
struct Fall {
  float travel = 0;
  /// Its speed once the step is over.
  float speed = 0;
  /// Whether supports and joints may hold it back.
  bool yields = false;
  /// Whether one did.
  bool held = false;
};

/// Cuts each fall short at whatever bears it. An impulse solver lets a tall stack sag and shudder when
/// something lands on it; with upright boxes that only move along y, the exact answer is cheap.
class Stacking {
 public:
  struct Block {
    Rect box;
    Fall* fall;
    LayerMask layer;
    LayerMask meets;
  };

  void Add(const Block& block) { blocks_.push_back(block); }
  void Join(Fall& a, Fall& b);
  /// Changes the falls, and forgets what was added.
  void Resolve();

 private:
  /// `upper` may sink by no more than `gap` towards `lower`.
  struct Limit {
    Fall* upper;
    const Fall* lower;
    float gap;
  };

  void FindSupports(const Block& block, std::span<const Block> below);
  static bool Apply(const Limit& limit);

  std::vector<Block> blocks_;
  std::vector<Limit> joints_;
  std::vector<Limit> supports_;
};

}  // namespace tavomi
