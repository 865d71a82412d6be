#pragma once

#include <string>
#include <vector>

namespace tavomi {

class AccountSession;

/// Sends the words that the player would like to see in the dictionary, signed in or not.
class SuggestionUpload {
 public:
  explicit SuggestionUpload(const AccountSession& account) : account_(account) {}

  /// Does nothing while an upload runs. Words that are not confirmed stay pending for the next one.
  void WriteSuggestionsToDatabase(const std::vector<std::string>& words);

 private:
  const AccountSession& account_;
  bool sendingSuggestions_ = false;
};

}  // namespace tavomi
