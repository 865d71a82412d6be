#include "core/words/BloomFilter.h"

#include <fmt/core.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/base/Utf8.h"

namespace tavomi::BloomFilter {
namespace {

template <class Visit>
void ForEachUtf16Unit(std::string_view text, Visit visit) {
  while (!text.empty()) {
    // The letters of every language of the game take one or two bytes, which are worth a short way round in
    // a query. The rest, and anything malformed, is left to the full decoder.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
      text.remove_prefix(1);
      visit(lead);
      continue;
    }
    if (lead >= 0xC2 && lead < 0xE0 && text.size() > 1 && (text[1] & 0xC0) == 0x80) {
      visit((lead & 0x1Fu) << 6 | (text[1] & 0x3Fu));
      text.remove_prefix(2);
      continue;
    }
    const uint32_t character = utf8::Pop(text);
    if (character <= 0xFFFF) {
      visit(character);
    } else {
      visit(0xD800 | (character - 0x10000) >> 10);
      visit(0xDC00 | (character & 0x3FF));
    }
  }
}

uint32_t ShiftRightSigned(uint32_t value, int bits) { return static_cast<int32_t>(value) >> bits; }

size_t WordsFor(int32_t bits) { return (static_cast<size_t>(bits) + 31) / 32; }

/// 0 for anything that is no positive int32_t.
int32_t ToCount(double value) { return value > 0 && value <= INT32_MAX ? static_cast<int32_t>(value) : 0; }

}  // namespace

int32_t primaryHash(std::string_view text) {
  uint32_t even = 5381, odd = 5381;
  bool isOdd = false;
  ForEachUtf16Unit(text.substr(0, text.find('\0')), [&](uint32_t unit) {
    uint32_t& sum = isOdd ? odd : even;
    sum = sum * 33 ^ unit;
    isOdd = !isOdd;
  });
  return static_cast<int32_t>(even + odd * 1566083941);
}

int32_t hashString(std::string_view text) {
  uint32_t hash = 0;
  ForEachUtf16Unit(text, [&](uint32_t unit) {
    hash += unit;
    hash += hash << 10;
    hash ^= ShiftRightSigned(hash, 6);
  });
  hash += hash << 3;
  hash ^= ShiftRightSigned(hash, 11);
  hash += hash << 15;
  return static_cast<int32_t>(hash);
}

int32_t hashInt32(int32_t item) {
  auto hash = static_cast<uint32_t>(item);
  hash = ~hash + (hash << 15);
  hash ^= hash >> 12;
  hash += hash << 2;
  hash ^= hash >> 4;
  hash *= 2057;
  hash ^= hash >> 16;
  return static_cast<int32_t>(hash);
}

int32_t bestM(int32_t capacity, float errorRate) {
  const double bitsPerItem = std::log(double{errorRate}) / std::log(1 / std::pow(2, std::numbers::ln2));
  return ToCount(std::ceil(bitsPerItem * capacity));
}

int32_t bestK(int32_t capacity, float errorRate) {
  return ToCount(std::nearbyint(bestM(capacity, errorRate) * std::numbers::ln2 / capacity));
}

BitArray::BitArray(int32_t length)
    : BitArray(length, std::vector<int32_t>(length > 0 ? WordsFor(length) : 0)) {}

BitArray::BitArray(int32_t length, std::vector<int32_t> words) : length_(length), words_(std::move(words)) {
  if (length < 1 || words_.size() < WordsFor(length)) {
    throw std::invalid_argument(fmt::format("{} words do not make {} bits", words_.size(), length));
  }
}

int32_t BitArray::CountSet() const {
  const int32_t wholeWords = length_ / 32;
  int32_t count = 0;
  for (int32_t word = 0; word < wholeWords; ++word)
    count += std::popcount(static_cast<uint32_t>(words_[word]));
  for (int32_t bit = wholeWords * 32; bit < length_; ++bit) count += Get(bit);
  return count;
}

BitArray SizedBits(int32_t capacity, float errorRate, int32_t m) {
  if (capacity < 1) throw std::out_of_range(fmt::format("capacity must be > 0 (capacity: {})", capacity));
  if (errorRate >= 1 || errorRate <= 0) {
    throw std::out_of_range(fmt::format("errorRate must be between 0 and 1, exclusive. Was {}", errorRate));
  }
  if (m < 1) {
    throw std::out_of_range(fmt::format(
        "The provided capacity and errorRate values would result in an array of length > int.MaxValue. "
        "Please reduce either of these values. Capacity: {}, Error rate: {}",
        capacity, errorRate));
  }
  return BitArray(m);
}

void ThrowMissingHashFunction() {
  throw std::invalid_argument(
      "Please provide a hash function for your type T, when T is not a string or int.");
}

}  // namespace tavomi::BloomFilter
