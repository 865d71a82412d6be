#pragma once

#include <span>

#include "core/Language.h"

namespace tavomi {

/// Stands for the wildcard badge in a word. No alphabet has capitals.
inline constexpr char32_t kWildcard = U'W';

struct AlphabetLetter {
  char32_t letter;
  /// Points, from 1 to 3.
  int value;
  /// In percent of the language's text. A table need not add up to exactly 100.
  float frequency;
};

/// The letters that fall in a language; none for an unknown one.
std::span<const AlphabetLetter> AlphabetOf(LangCode language);

bool IsVowel(char32_t letter);

}  // namespace tavomi
