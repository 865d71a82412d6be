/*
 * Gathers the tile spellings of several word lists in one vector, which Build sorts, rids of
 * duplicates and turns into a dictionary. Exclusions act on AddSource alone and have to be loaded
 * before it; words added by hand go past them. Until Build has run, the word count includes
 * duplicates.
 */
#include "words/DictionaryBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Utf8.h"
#include "words/Spelling.h"

namespace tavomi::words {
namespace {

template <class Visit>
void ForEachEntry(std::istream& list, Visit visit) {
  for (std::string entry; list >> entry;) {
    // Only a "#" that opens an entry starts a comment, so "a#b" is an ordinary entry.
    if (entry.starts_with('#')) {
      std::getline(list, entry);
    } else {
      visit(entry);
    }
  }
}

}  // namespace

void DictionaryBuilder::Exclude(std::istream& list) {
  ForEachEntry(list, [&](const std::string& entry) {
    excluded_.insert(entry);
    // A capital marks a name: "Berlin" bars "Berlins" too, while "berlin" would bar itself alone.
    if (utf8::ToLower(entry) != entry) excluded_.insert(entry + 's');
  });
}

void DictionaryBuilder::AddSource(std::istream& list) {
  ForEachEntry(list, [&](const std::string& entry) {
    // Most of a large source is compounds and elisions, which this spares the slower checks.
    if (entry.find('-') != entry.npos || entry.find('\'') != entry.npos) return;
    if (!LooksLikeNoWord(entry, lang_) && !excluded_.contains(entry)) Add(entry);
  });
}

void DictionaryBuilder::AddByHand(std::istream& list) {
  ForEachEntry(list, [&](const std::string& word) {
    if (!Add(word)) throw std::invalid_argument("\"" + word + "\" cannot be laid with this language's tiles");
  });
}

Dictionary DictionaryBuilder::Build() {
  std::ranges::stable_sort(words_);  // The sources are nearly in order, which suits a merge sort.
  // std::unique drops only equal neighbours, so this needs the sort above.
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  Dictionary dictionary(std::max(InfoOf(lang_).capacity, static_cast<int>(words_.size())),
                        kDictionaryErrorRate);
  for (const std::string& word : words_) dictionary.Add(word);
  return dictionary;
}

std::string DictionaryBuilder::LongestWord() const {
  std::string longest;
  std::size_t letters = 0;
  for (const std::string& word : words_) {
    // Counts code points, not bytes, since "é" takes two bytes in UTF-8.
    if (const std::size_t count = utf8::Decode(word).size(); count > letters) {
      longest = word;
      letters = count;
    }
  }
  return longest;
}

// One word may append two spellings; false means that none was appended.
bool DictionaryBuilder::Add(std::string_view word) {
  std::vector<std::string> spellings = TileSpellings(word, lang_);
  std::ranges::move(spellings, std::back_inserter(words_));
  return !spellings.empty();
}

}  // namespace tavomi::words
