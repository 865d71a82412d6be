/*
 * Picks letters at random by how common they are in one language, and builds whole boards from
 * such picks. The constructor fills three urns, one of all letters, one of vowels and one of
 * consonants, and nothing changes them afterwards. The picks all end in `Draw`, with or without a
 * filter on frequency and letter. The balanced picks first compare the number of vowels with the
 * language's share, while `BuildBalancedBoard` chooses between vowel and consonant letter by
 * letter and leaves repeats and rare letters to its two helpers.
 */
#include "board/rules/spawnProbability.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "platform/CrashReporter.h"

namespace tavomi {
namespace {

/// How far, in frequency points, the board's share of vowels may stray from the language's.
constexpr float kVowelBand = 12;
// The test is for exactly this value, so a consonant worth more does not count as rare.
constexpr int kRareValue = 3;
/// A board this long may hold one vowel twice, if it is more common than `kCommonVowel`.
constexpr int kLengthForRepeatedVowel = 10;
constexpr float kCommonVowel = 8;

bool Holds(std::u32string_view board, char32_t letter) { return board.find(letter) != board.npos; }

/// `rarity`: how much rarer than the average consonant those on the board are.
FrequencyWindow WindowFor(float rarity) {
  if (rarity <= 0) return {std::min(-rarity, 5.f), 15};
  // The quotient is capped at 1, so the upper end never sinks below 3; a rarity of 2.5 gives 15 -
  // 12 * 0.5 = 9.
  return {0, 15 - 12 * std::min(rarity / 5, 1.f)};
}

}  // namespace

void spawnProbability::Urn::Add(char32_t letter, float frequency) {
  letters += letter;
  // Frequencies of 8, 2 and 5 are stored as 8, 10 and 15. `Draw` searches these sums by halves, so
  // they must never fall, which rules out negative frequencies.
  sums.push_back(Total() + frequency);
}

spawnProbability::spawnProbability(LangCode language) : lang_(language) {
  for (const AlphabetLetter& entry : AlphabetOf(language)) {
    // Letters keep the order of the alphabet here, so an index into `all_` is also an index into
    // `AlphabetOf(lang_)`; `GetLetterValue` relies on that.
    all_.Add(entry.letter, entry.frequency);
    (IsVowel(entry.letter) ? vowels_ : consonants_).Add(entry.letter, entry.frequency);
  }
}

char32_t spawnProbability::Draw(const Urn& urn, const Filter& wanted) const {
  const float roll = Rng().Float(0, urn.Total());
  const std::size_t count = urn.letters.size();
  // Takes the first sum that is not below the roll: with sums of 8, 10 and 15, a roll of 9 lands
  // on the second letter, whose stretch is 2 wide.
  const std::size_t start = std::ranges::lower_bound(urn.sums, roll) - urn.sums.begin();
  for (std::size_t step = 0; step < count; ++step) {
    // A refused letter passes its chance on to the next one that is accepted, wrapping from the
    // end to the start.
    const std::size_t index = (start + step) % count;
    if (!wanted || wanted(urn.letters[index], urn.Frequency(index))) return urn.letters[index];
  }
  crash::Notify(fmt::format("failed to select a {} for random value: {} & lang: {}", urn.kind, roll,
                            static_cast<int>(lang_)));
  // When the filter refuses every letter, the rolled one is returned in spite of it; an empty urn
  // gives 0.
  return count > 0 ? urn.letters[start] : 0;
}

char32_t spawnProbability::selectLetter() const { return Draw(all_); }
char32_t spawnProbability::SelectVowel() const { return Draw(vowels_); }
char32_t spawnProbability::SelectConsonant() const { return Draw(consonants_); }

char32_t spawnProbability::SelectConsonant(FrequencyWindow window) const {
  // Both ends of a window are excluded, so one from 0 to 0 would hold nothing; it stands for no
  // limit instead.
  if (window.lower == 0 && window.upper == 0) return SelectConsonant();
  return Draw(consonants_, [&](char32_t, float frequency) { return window.Holds(frequency); });
}

char32_t spawnProbability::SelectBalanced(int activeTiles, int vowels) const {
  if (VowelOverride(activeTiles, vowels)) return SelectVowel();
  if (ConsonantOverride(activeTiles, vowels)) return SelectConsonant();
  return selectLetter();
}

char32_t spawnProbability::SelectChar(FrequencyWindow window, char32_t toExclude) const {
  return Draw(
      all_, [&](char32_t letter, float frequency) { return window.Holds(frequency) && letter != toExclude; });
}

char32_t spawnProbability::SelectChar(int activeTiles, int vowels, float maxProb, char32_t toAvoid) const {
  // `toAvoid` matters only below 99; the two picks above that may return it.
  if (maxProb > 99) return SelectBalanced(activeTiles, vowels);
  if (maxProb == 99) return selectLetter();
  return Draw(all_,
              [&](char32_t letter, float frequency) { return frequency <= maxProb && letter != toAvoid; });
}

// With vowels at 40 of 100 points and 20 tiles, the limit is 28 / 100 * 20 = 5.6, so five vowels
// force another. `ConsonantOverride` has its limit at 10.4, and between the two the pick is free.
bool spawnProbability::VowelOverride(int activeTiles, int vowels) const {
  return (vowels_.Total() - kVowelBand) / all_.Total() * static_cast<float>(activeTiles) >
         static_cast<float>(vowels);
}

bool spawnProbability::ConsonantOverride(int activeTiles, int vowels) const {
  return (vowels_.Total() + kVowelBand) / all_.Total() * static_cast<float>(activeTiles) <
         static_cast<float>(vowels);
}

std::u32string spawnProbability::BuildBalancedBoard(int length) const {
  std::u32string board;
  for (int placed = 0; placed < length; ++placed) {
    const float vowelShare =
        static_cast<float>(std::ranges::count_if(board, IsVowel) + 1) / static_cast<float>(placed + 2);
    // The first letter has to be forced, as its share of 1 / 2 would seldom pass for too low. If
    // vowels make up 38 % of the language, three consonants follow, and at the fifth letter 2 / 6
    // calls for a vowel again.
    const bool vowel = placed == 0 || vowelShare < vowels_.Total() / all_.Total();
    board += vowel ? NextVowel(board, length) : NextConsonant(board);
  }
  return board;
}

char32_t spawnProbability::NextVowel(std::u32string_view board, int length) const {
  const auto placed = std::ranges::count_if(board, IsVowel);
  // From here on there may be no unused vowel left, and the loop below could run forever. With
  // fewer placed than the language has, at least one is still free.
  if (placed >= std::ssize(vowels_.letters)) return SelectVowel();

  const auto distinct =
      std::ranges::count_if(vowels_.letters, [&](char32_t vowel) { return Holds(board, vowel); });
  // As long as no vowel is on the board twice, the two counts agree; the first repeat sets them
  // apart and so rules out a second.
  const bool mayRepeat = length >= kLengthForRepeatedVowel && distinct == placed;
  while (true) {
    const char32_t vowel = SelectVowel();
    if (!Holds(board, vowel) || (mayRepeat && GetLetterProbability(vowel) > kCommonVowel)) return vowel;
  }
}

char32_t spawnProbability::NextConsonant(std::u32string_view board) const {
  float frequencies = 0, placed = 0;
  bool hasRare = false;
  for (const char32_t letter : board) {
    if (IsVowel(letter)) continue;
    frequencies += GetLetterProbability(letter);
    ++placed;
    hasRare |= GetLetterValue(letter) == kRareValue;
  }
  // Also keeps the mean below from dividing by zero.
  if (placed == 0) return SelectConsonant();

  const FrequencyWindow window =
      WindowFor(consonants_.Total() / static_cast<float>(consonants_.letters.size()) - frequencies / placed);
  // The consonants that may still come: none that is on the board, and no rare one once the board
  // has one.
  Urn permitted{consonants_.kind};
  bool anyInWindow = false;
  for (const char32_t letter : consonants_.letters) {
    if (Holds(board, letter) || (hasRare && GetLetterValue(letter) == kRareValue)) continue;
    permitted.Add(letter, GetLetterProbability(letter));
    anyInWindow |= window.Holds(GetLetterProbability(letter));
  }
  // The window often closes on letters that are all taken; redrawing would then never end.
  if (!anyInWindow) return permitted.letters.empty() ? SelectConsonant() : Draw(permitted);
  // Ends because at least one permitted consonant lies in the window; the others drawn from it are
  // thrown back.
  while (true) {
    const char32_t consonant = SelectConsonant(window);
    if (Holds(permitted.letters, consonant)) return consonant;
  }
}

float spawnProbability::GetLetterProbability(char32_t letter) const {
  const int index = GetIndexOfLetter(letter);
  return index < 0 ? 0 : all_.Frequency(index);
}

int spawnProbability::GetLetterValue(char32_t letter) const {
  const int index = GetIndexOfLetter(letter);
  if (index >= 0) return AlphabetOf(lang_)[index].value;
  log::Info("couldn't find the value of letter {}", utf8::Encode(letter));
  return 1;
}

int spawnProbability::GetWordValue(std::string_view word) const {
  int sum = 0;
  for (const char32_t letter : utf8::Decode(word)) {
    // Foreign letters are skipped before the lookup, so they add 0 rather than the 1 that
    // `GetLetterValue` would give them, and nothing is logged.
    if (Holds(all_.letters, letter)) sum += GetLetterValue(letter);
  }
  return sum;
}

int spawnProbability::GetIndexOfLetter(char32_t letter) const {
  return Holds(all_.letters, letter) ? static_cast<int>(all_.letters.find(letter)) : -1;
}

}  // namespace tavomi
