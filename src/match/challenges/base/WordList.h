#pragma once

#include <string>
#include <vector>

namespace tavomi {

class CommonWords;

/// The values of the preference "wordListType".
enum class WordListType { Short = 1, Mixed = 2, Long = 3 };

/// The words of one run of Word List, and which of them have been typed.
class WordList {
 public:
  struct Entry {
    std::string word;
    int length = 0;
    bool typed = false;
  };

  /// Different common words of about 48 letters in all; fewer when the language has no more.
  static WordList SelectWordListForChallenge(const CommonWords& common, WordListType type);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Contains(const std::string& word) const;
  void MarkTyped(const std::string& word);

  int wordsFromListTyped() const;
  int charsOnListTyped() const;
  /// 0 when every word has been typed.
  int ShortestUntyped() const;

 private:
  const std::string* DrawUnused(const CommonWords& common, int length) const;

  std::vector<Entry> entries_;
};

}  // namespace tavomi
