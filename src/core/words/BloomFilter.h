#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// A set that cannot list its items and now and then claims one that it lacks, but never denies one that it
/// has. Stored filters depend on every bit of these hashes. Texts are UTF-8, hashed as UTF-16 units.
namespace tavomi::BloomFilter {

int32_t primaryHash(std::string_view text);
inline int32_t primaryHash(int32_t item) { return item; }
int32_t hashString(std::string_view text);
int32_t hashInt32(int32_t item);

/// The number of bits (m) for so many items at that rate of false claims; 0 when it does not fit.
int32_t bestM(int32_t capacity, float errorRate);
/// The number of bits per item (k) that goes with bestM.
int32_t bestK(int32_t capacity, float errorRate);
inline float bestErrorRate(int32_t capacity) { return 1.0f / static_cast<float>(capacity); }

/// Bits in 32-bit words, the least significant first.
class BitArray {
 public:
  explicit BitArray(int32_t length);
  /// Throws std::invalid_argument unless there is at least one bit and the words hold them all.
  BitArray(int32_t length, std::vector<int32_t> words);

  bool Get(int32_t bit) const { return words_[bit >> 5] >> (bit & 31) & 1; }
  void Set(int32_t bit) { words_[bit >> 5] |= 1 << (bit & 31); }
  int32_t CountSet() const;

  int32_t Length() const { return length_; }
  const std::vector<int32_t>& Words() const { return words_; }

 private:
  int32_t length_;
  std::vector<int32_t> words_;
};

/// m clear bits. Throws std::out_of_range for a sizing that makes no sense.
BitArray SizedBits(int32_t capacity, float errorRate, int32_t m);
[[noreturn]] void ThrowMissingHashFunction();

/// The filter over items of type T. Any T but text and int32_t needs a `primaryHash` overload beside it, and
/// a secondary hash function in the constructor.
template <class T>
class Filter {
 public:
  using HashFunction = int32_t (*)(T item);

  explicit Filter(int32_t capacity, HashFunction hashFunction = nullptr)
      : Filter(capacity, bestErrorRate(capacity), hashFunction) {}
  Filter(int32_t capacity, float errorRate, HashFunction hashFunction = nullptr)
      : Filter(capacity, errorRate, hashFunction, bestM(capacity, errorRate), bestK(capacity, errorRate)) {}
  Filter(int32_t capacity, float errorRate, HashFunction hashFunction, int32_t m, int32_t k)
      : Filter(SizedBits(capacity, errorRate, m), k, hashFunction) {}
  /// A filter that was stored.
  Filter(BitArray bits, int32_t k, HashFunction hashFunction = nullptr)
      : hashFunctionCount_(k),
        hashBits_(std::move(bits)),
        getHashSecondary_(hashFunction ? hashFunction : DefaultHash()) {}

  /// Allocates nothing. The item is taken as it is: no case folding, no trimming.
  bool Contains(T item) const {
    const int32_t primary = primaryHash(item), secondary = getHashSecondary_(item);
    for (int32_t i = 0; i < hashFunctionCount_; ++i) {
      if (!hashBits_.Get(computeHash(primary, secondary, i))) return false;
    }
    return true;
  }

  void Add(T item) {
    const int32_t primary = primaryHash(item), secondary = getHashSecondary_(item);
    for (int32_t i = 0; i < hashFunctionCount_; ++i) hashBits_.Set(computeHash(primary, secondary, i));
  }

  /// The i-th bit position of an item with these hashes.
  int32_t computeHash(int32_t primary, int32_t secondary, int32_t i) const {
    const auto wrapped = static_cast<int32_t>(primary + int64_t{i} * secondary);
    const int32_t remainder = wrapped % hashBits_.Length();
    return remainder < 0 ? -remainder : remainder;
  }

  int32_t trueBits() const { return hashBits_.CountSet(); }
  /// The fraction of bits that are set.
  double Truthiness() const { return static_cast<double>(trueBits()) / hashBits_.Length(); }

  int32_t hashFunctionCount() const { return hashFunctionCount_; }
  const BitArray& hashBits() const { return hashBits_; }

 private:
  static HashFunction DefaultHash() {
    if constexpr (std::is_same_v<T, std::string_view>) return hashString;
    if constexpr (std::is_same_v<T, int32_t>) return hashInt32;
    ThrowMissingHashFunction();
  }

  int32_t hashFunctionCount_;
  BitArray hashBits_;
  HashFunction getHashSecondary_;
};

}  // namespace tavomi::BloomFilter
