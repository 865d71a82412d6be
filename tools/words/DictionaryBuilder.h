#pragma once

#include <functional>
#include <istream>
#include <set>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/words/Dictionary.h"

namespace tavomi::words {

/// Makes one language's dictionary from a spell checker's word list and the hand-kept corrections to it.
/// In every list white space separates the words, and "#" starts a comment.
class DictionaryBuilder {
 public:
  explicit DictionaryBuilder(LangCode lang) : lang_(lang) {}

  /// Entries for AddSource to pass over, spelt as the source spells them. A name takes its genitive in -s
  /// along.
  void Exclude(std::istream& list);
  /// Takes the entries that are words and can be laid with tiles.
  void AddSource(std::istream& list);
  /// Takes every word. Throws std::invalid_argument for one that cannot be laid with tiles.
  void AddByHand(std::istream& list);

  /// Sized for the language's capacity, or for the real number of words when that is larger.
  Dictionary Build();
  size_t WordCount() const { return words_.size(); }
  /// The first of the words with the most letters, and so tiles.
  std::string LongestWord() const;

 private:
  bool Add(std::string_view word);

  LangCode lang_;
  std::set<std::string, std::less<>> excluded_;
  std::vector<std::string> words_;
};

}  // namespace tavomi::words
