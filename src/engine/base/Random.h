#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tavomi {

/// A seedable source that gives the same numbers on every machine. The game's own is `Rng()`.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// From `min` up to but not including `max`; `min` when that range is empty.
  int Int(int min, int max);
  /// From `min` to `max`, both included.
  float Float(float min, float max);

  /// An element of a range that is not empty.
  template <class Range>
  decltype(auto) Pick(Range& range) {
    return range[Int(0, static_cast<int>(std::size(range)))];
  }

  template <class Range>
  void Shuffle(Range& range) {
    using std::swap;
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) swap(range[i], range[Int(0, i + 1)]);
  }

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

/// The running engine's source: the same seed and the same touches give the same game.
Random& Rng();

}  // namespace tavomi
