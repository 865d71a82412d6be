#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"

namespace tavomi::words {

/// The ways to lay a word with a language's tiles: in lower case with the accents that no tile has folded
/// away, and once more with е for ё and c for ç. None for a word with a hyphen, a digit or a letter without a
/// tile.
std::vector<std::string> TileSpellings(std::string_view word, LangCode lang);

/// Whether the looks of a word list's entry give it away as a name, an abbreviation or a Roman numeral, or it
/// is so short that only a hand-written list can be trusted. German nouns have capitals, so its names pass.
bool LooksLikeNoWord(std::string_view entry, LangCode lang);

}  // namespace tavomi::words
