#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace tavomi {

/// Makes keys of a time and a random tail, in an alphabet whose text order is its digits' order.
class PushKeys {
 public:
  /// Sorts after the key before it, even when the clock has stood still or gone back.
  std::string Next(std::int64_t timeMs);

 private:
  std::random_device random_;
  std::int64_t timeMs_ = -1;
  std::uint64_t tail_ = 0;
};

}  // namespace tavomi
