#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/rules/Alphabets.h"

namespace tavomi {

/// Letter frequencies strictly between two percentages.
struct FrequencyWindow {
  float lower = 0, upper = 0;

  bool Holds(float frequency) const { return lower < frequency && frequency < upper; }
};

/// The letter model of one language: what each letter is worth, and random picks by how common it is.
class spawnProbability {
 public:
  explicit spawnProbability(LangCode language);

  char32_t selectLetter() const;
  char32_t SelectVowel() const;
  char32_t SelectConsonant() const;
  char32_t SelectConsonant(FrequencyWindow window) const;
  /// Forces a vowel or a consonant when the board has too few of them.
  char32_t SelectBalanced(int activeTiles, int vowels) const;

  char32_t SelectChar(FrequencyWindow window, char32_t toExclude) const;
  /// With `maxProb` above 99 a balanced pick, at 99 a plain one; below that, a letter other than
  /// `toAvoid` that is at most that common.
  char32_t SelectChar(int activeTiles, int vowels, float maxProb, char32_t toAvoid) const;

  /// Whether the board has too few vowels, or too many.
  bool VowelOverride(int activeTiles, int vowels) const;
  bool ConsonantOverride(int activeTiles, int vowels) const;

  /// Letters with the language's share of vowels, no consonant twice and at most one rare one.
  std::u32string BuildBalancedBoard(int length) const;

  /// 0 for a foreign letter.
  float GetLetterProbability(char32_t letter) const;
  /// 1 for a foreign letter.
  int GetLetterValue(char32_t letter) const;
  int GetWordValue(std::string_view word) const;
  /// -1 for a foreign letter.
  int GetIndexOfLetter(char32_t letter) const;
  const std::u32string& GetLangLetters() const { return all_.letters; }

 private:
  using Filter = std::function<bool(char32_t letter, float frequency)>;

  /// Letters with the running sum of their frequencies.
  struct Urn {
    void Add(char32_t letter, float frequency);
    float Total() const { return sums.empty() ? 0 : sums.back(); }
    float Frequency(std::size_t index) const { return sums[index] - (index > 0 ? sums[index - 1] : 0); }

    const char* kind;
    std::u32string letters;
    std::vector<float> sums;
  };

  /// A weighted draw, and from there round the alphabet to the first letter that `wanted` takes.
  char32_t Draw(const Urn& urn, const Filter& wanted = {}) const;
  char32_t NextVowel(std::u32string_view board, int length) const;
  char32_t NextConsonant(std::u32string_view board) const;

  LangCode lang_;
  Urn all_{"letter"}, vowels_{"vowel"}, consonants_{"consonant"};
};

}  // namespace tavomi
