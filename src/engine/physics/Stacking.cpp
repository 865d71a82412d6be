#include "engine/physics/Stacking.h"

namespace tavomi {
namespace {

/// Smaller gaps and overlaps are rounding.
constexpr float kFlush = 1e-4f;
/// How far a box rises in a step out of one that it overlaps.
constexpr float kMaxLift = 0.1f;
/// Supports this far beyond a box's own fall count too, since they may be rising.
constexpr float kLookAhead = 0.5f;
constexpr int kMaxPasses = 16;

}  // namespace

void Stacking::Join(Fall& a, Fall& b) {
  if (a.yields) joints_.push_back({&a, &b, 0});
  if (b.yields) joints_.push_back({&b, &a, 0});
}

void Stacking::Resolve() {
  std::ranges::stable_sort(blocks_, {}, [](const Block& block) { return block.box.Centre().y; });
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].fall->yields) FindSupports(blocks_[i], std::span(blocks_).first(i));
  }

  // The supports are in order from the ground up, so only joints call for another pass.
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    for (const Limit& support : supports_) Apply(support);
    bool changed = false;
    for (const Limit& joint : joints_) changed |= Apply(joint);
    if (!changed) break;
  }

  blocks_.clear();
  joints_.clear();
  supports_.clear();
}

void Stacking::FindSupports(const Block& block, std::span<const Block> below) {
  const float reach = kLookAhead - std::min(block.fall->travel, 0.f);
  // Lifting one of two joined boxes out of the other would lift both for ever.
  const bool joined = std::ranges::find(joints_, block.fall, &Limit::upper) != joints_.end();
  for (const Block& other : below) {
    const float gap = block.box.min.y - other.box.max.y;
    if (gap > reach) continue;
    const float shared =
        std::min(block.box.max.x, other.box.max.x) - std::max(block.box.min.x, other.box.min.x);
    if (shared < kFlush || !(block.meets & other.layer) || other.fall == block.fall) continue;
    supports_.push_back(
        {block.fall, other.fall, std::abs(gap) < kFlush ? 0 : std::max(gap, joined ? 0 : -kMaxLift)});
  }
}

bool Stacking::Apply(const Limit& limit) {
  Fall& fall = *limit.upper;
  const float lowest = limit.lower->travel - limit.gap;
  if (fall.travel >= lowest) return false;
  fall.travel = lowest;
  fall.speed = std::max(fall.speed, limit.lower->speed);
  fall.held = true;
  return true;
}

}  // namespace tavomi
