/*
 * Builds the list of words for one run and keeps track of which have been typed. The selection
 * asks for a length, draws an unused word near it and subtracts the real length from the letters
 * left, until none are left or the vocabulary runs out. The counting methods read the flags that
 * MarkTyped sets.
 */
#include "match/challenges/base/WordList.h"

#include <algorithm>

#include "core/words/CommonWords.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

constexpr int kCharsOnList = 48;
/// With fewer letters left than this, one word takes them all.
constexpr int kLastWordBelow = 8;
/// A mixed list opens with this many short words.
constexpr int kShortOpeners = 3;

int NextLength(WordListType type, int lettersLeft, int wordsSoFar) {
  // This type ignores the letters left, so its last word may go past 48: with 2 left it still asks
  // for at least 3.
  if (type == WordListType::Short) return Rng().Int(3, 7);
  if (lettersLeft < kLastWordBelow) return lettersLeft;
  if (type == WordListType::Long) return Rng().Int(7, lettersLeft);
  return Rng().Int(3, wordsSoFar < kShortOpeners ? 5 : lettersLeft);
}

}  // namespace

WordList WordList::SelectWordListForChallenge(const CommonWords& common, WordListType type) {
  WordList list;
  // The step takes off the word just added. A failed draw breaks out before it, so back() is not
  // called on an empty list.
  for (int left = kCharsOnList; left > 0; left -= list.entries_.back().length) {
    const std::string* word =
        list.DrawUnused(common, NextLength(type, left, static_cast<int>(list.entries_.size())));
    if (!word) break;
    list.entries_.push_back({*word, utf8::Length(*word)});
  }
  return list;
}

// Of that length, or else of the nearest one that is not used up.
const std::string* WordList::DrawUnused(const CommonWords& common, int length) const {
  length = CommonWords::ClampLength(length);
  for (int distance = 0; distance <= CommonWords::kMaxLength - CommonWords::kMinLength; ++distance) {
    // A length of 7 is tried as 7, 6, 8, 5, 9 and so on. Clamping merely repeats an end length
    // already found used up.
    for (const int candidate : {length - distance, length + distance}) {
      std::vector<const std::string*> unused;
      for (const std::string& word : common.OfLength(CommonWords::ClampLength(candidate))) {
        if (!Contains(word)) unused.push_back(&word);
      }
      if (!unused.empty()) return Rng().Pick(unused);
    }
  }
  return nullptr;
}

bool WordList::Contains(const std::string& word) const {
  return std::ranges::count(entries_, word, &Entry::word) > 0;
}

void WordList::MarkTyped(const std::string& word) {
  for (Entry& entry : entries_) entry.typed |= entry.word == word;
}

int WordList::wordsFromListTyped() const {
  return static_cast<int>(std::ranges::count(entries_, true, &Entry::typed));
}

int WordList::charsOnListTyped() const {
  int letters = 0;
  for (const Entry& entry : entries_) letters += entry.typed ? entry.length : 0;
  return letters;
}

int WordList::ShortestUntyped() const {
  int shortest = 0;
  for (const Entry& entry : entries_) {
    // 0 stands for nothing found yet, so the first untyped entry is taken whatever its length.
    if (!entry.typed && (shortest == 0 || entry.length < shortest)) shortest = entry.length;
  }
  return shortest;
}

}  // namespace tavomi
