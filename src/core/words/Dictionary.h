#pragma once

#include <string>
#include <string_view>

#include "core/words/BloomFilter.h"

namespace tavomi {

/// The words of one language, in lower case and in its tile alphabet.
using Dictionary = BloomFilter::Filter<std::string_view>;

/// The share of non-words that a dictionary filled to its capacity accepts.
inline constexpr float kDictionaryErrorRate = 0.001f;

/// Reads the bytes of a "Words*.bin". Anything but a whole filter over text, an empty root included, throws a
/// std::exception that says what is wrong.
Dictionary ReadDictionary(std::string_view bytes);
std::string WriteDictionary(const Dictionary& dictionary);

}  // namespace tavomi
