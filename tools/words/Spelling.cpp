/*
 * Decides which entries of a word list pass for words and how a word is spelt with tiles.
 * TileSpellings lowers each letter, keeps it if the alphabet has it and otherwise folds it, giving
 * up on the whole word when the result has no tile either. LooksLikeNoWord needs the entry as the
 * list wrote it, because capitals are part of its evidence. Both rely on the same folding table.
 */
#include "words/Spelling.h"

#include <algorithm>
#include <array>

#include "engine/base/Utf8.h"

namespace tavomi::words {
namespace {

/// In the order of LangCode.
constexpr std::array<std::u32string_view, kLanguageCount> kTileAlphabets = {
    U"abcdefghijklmnopqrstuvwxyz",  U"abcdefghijklmnopqrstuvwxyzñ", U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    U"abcdefghijklmnopqrstuvwxyzç", U"abcdefghijklmnopqrstuvwxyzç", U"abcdefghijklmnopqrstuvwxyzäöüß",
    U"abcdefghijlmnopqrstuvwyz",
};

struct Folding {
  std::u32string_view letters, plain;
};
// One letter may fold to two, as "œ" does to "oe".
constexpr Folding kFoldings[] = {{U"àáâãäå", U"a"}, {U"èéêë", U"e"}, {U"ìíîï", U"i"}, {U"òóôõöø", U"o"},
                                 {U"ùúûü", U"u"},   {U"ýÿ", U"y"},   {U"ñ", U"n"},    {U"ç", U"c"},
                                 {U"œ", U"oe"},     {U"æ", U"ae"},   {U"ё", U"е"}};

/// Tiles so rare that the plain letter may stand in for them.
constexpr std::u32string_view kOptionalTiles = U"çё";
// Accented vowels need no place here, because IsVowel folds the letter first.
constexpr std::u32string_view kVowels = U"aeiouyаеиоуыэюя";
constexpr size_t kShortestTrusted = 3;

bool Has(std::u32string_view letters, char32_t letter) { return letters.find(letter) != letters.npos; }

/// The letter without its accent; the letter itself when it has none.
std::u32string_view Plain(const char32_t& letter) {
  // The result may point at `letter` itself, so it must not outlive the caller's variable.
  if (letter <= U'z') return {&letter, 1};
  const auto* folding =
      std::ranges::find_if(kFoldings, [&](const Folding& f) { return Has(f.letters, letter); });
  return folding == std::end(kFoldings) ? std::u32string_view(&letter, 1) : folding->plain;
}

bool IsVowel(char32_t letter) { return Has(kVowels, Plain(utf8::ToLower(letter)).front()); }
bool IsCapital(char32_t letter) { return utf8::ToLower(letter) != letter; }

// Knows lower case only. A word that happens to be a numeral counts as one: "mix" reads as 1009.
bool IsRomanNumeral(std::string_view text) {
  const auto skip = [&](std::initializer_list<char> letters) {
    const bool found = text.starts_with(std::string_view(letters.begin(), letters.size()));
    if (found) text.remove_prefix(letters.size());
    return found;
  };
  // The one, five and ten of each decimal place, from the thousands down.
  for (const std::string_view place : {"m--", "cdm", "xlc", "ivx"}) {
    const char one = place[0], five = place[1], ten = place[2];
    // Pairs go first: "xiv" loses its x at the tens and "iv" at the ones, leaving nothing. Taking
    // the single i first would strand the v.
    if (skip({one, ten}) || skip({one, five})) continue;
    skip({five});
    for (int i = 0; i < 3; ++i) skip({one});
  }
  return text.empty();
}

}  // namespace

std::vector<std::string> TileSpellings(std::string_view word, LangCode lang) {
  const std::u32string_view alphabet = kTileAlphabets[LanguageIndex(lang)];
  std::string exact, relaxed;
  while (!word.empty()) {
    const char32_t letter = utf8::ToLower(utf8::Pop(word));
    for (const char32_t tile : Has(alphabet, letter) ? std::u32string_view(&letter, 1) : Plain(letter)) {
      if (!Has(alphabet, tile)) return {};
      utf8::Append(exact, tile);
      utf8::Append(relaxed, Has(kOptionalTiles, tile) ? Plain(tile).front() : tile);
    }
  }
  // With a ç tile "garçon" gives "garçon" and "garcon"; without one both strings are "garcon", and
  // one is enough.
  if (relaxed == exact) return {exact};
  return {exact, relaxed};
}

bool LooksLikeNoWord(std::string_view entry, LangCode lang) {
  const std::u32string letters = utf8::Decode(entry);
  if (letters.size() < kShortestTrusted) return true;
  const int nounCapital = lang == LangCode::German ? 1 : 0;
  // At least three letters remain here, so stepping over a German capital stays in range.
  return std::any_of(letters.begin() + nounCapital, letters.end(), IsCapital) ||
         std::ranges::none_of(letters, IsVowel) || IsRomanNumeral(entry);
}

}  // namespace tavomi::words
