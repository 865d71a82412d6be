#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace tavomi {

class WordLists;

/// The refused words that the player would like to see in the dictionary. Those that have reached the
/// service are remembered in a file, so that no device suggests a word twice.
class Suggestions {
 public:
  using Words = std::vector<std::string>;

  explicit Suggestions(WordLists& wordLists) : wordLists_(wordLists) {}

  /// Keeps `LastWordSent` for the next upload, unless it is trivial, known or already suggested.
  void AddToSuggestions();
  /// Hands the pending words, if any, to `UploadWanted`.
  void SendSuggestedWords() const;
  /// Without a server, this run can send nothing, and forgets the words at its end.
  static bool CanBeSent();
  /// These words have reached the service; any added meanwhile stay pending.
  void SendSuggestionsSuccess(const Words& uploaded);

  /// Set by the word check of a match.
  std::string LastWordSent = "-";
  Signal<const Words&> UploadWanted;

 private:
  /// The uploaded words, read from the file on first use.
  Words& History();

  WordLists& wordLists_;
  std::optional<Words> history_;
  Words pending_;
};

}  // namespace tavomi
