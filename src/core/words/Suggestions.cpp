/*
 * Collects words that the dictionary refused and holds them until an upload succeeds.
 * AddToSuggestions puts a word on the pending list, SendSuggestedWords offers the whole list
 * through UploadWanted, and SendSuggestionsSuccess moves the uploaded words to the history.
 * Pending words live only in memory, while the history is read on first use and written out whole
 * after each successful upload.
 */
#include "core/words/Suggestions.h"

#include <algorithm>

#include "core/words/WordLists.h"
#include "engine/base/Utf8.h"
#include "platform/Platform.h"
#include "platform/base/Files.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace tavomi {
namespace {

using Words = Suggestions::Words;

constexpr int kMinLength = 2;
/// What a word with a wildcard reads as when no letter made it a word.
constexpr std::string_view kUnmatchedWildcard = "???";

std::filesystem::path HistoryFile() { return Platform::Get().dataDir / "SuggestedData.dat"; }

bool Has(const Words& words, const std::string& word) {
  return std::ranges::find(words, word) != words.end();
}

/// A missing or unreadable file is an empty history.
Words GetSuggestedData() try {
  const nrbf::Value root = nrbf::Read(files::ReadText(HistoryFile()));
  Words words;
  for (const nrbf::Value& item : nrbf::ListItems(root.AsObject("SuggestedData")["SuggestedList"])) {
    words.push_back(item.AsText());
  }
  return words;
} catch (const std::runtime_error&) {
  // A failure halfway through the list also drops the words read so far, so the history is either
  // complete or empty.
  return {};
}

void SaveSuggestedData(const Words& words) try {
  const nrbf::Value list = nrbf::MakeList(nrbf::kObjectType, {words.begin(), words.end()});
  files::WriteAtomically(HistoryFile(), nrbf::Write({"SuggestedData", {{"SuggestedList", list}}}));
} catch (const std::system_error&) {
  // At worst a word can be suggested again after a restart.
}

}  // namespace

void Suggestions::AddToSuggestions() {
  const std::string& word = LastWordSent;
  if (utf8::Length(word) < kMinLength || word == kUnmatchedWildcard) return;
  // checkForMatch can also send a crash report, so it is asked only about words that neither list
  // holds.
  if (Has(History(), word) || Has(pending_, word) || wordLists_.checkForMatch(word)) return;
  pending_.push_back(word);
}

void Suggestions::SendSuggestedWords() const {
  // Listeners get a copy, so one that answers at once through SendSuggestionsSuccess can shrink
  // pending_ without changing the list it was given.
  if (!pending_.empty()) UploadWanted.Emit(Words(pending_));
}

bool Suggestions::CanBeSent() { return Platform::Get().online.HasServer(); }

void Suggestions::SendSuggestionsSuccess(const Words& uploaded) {
  History().insert(History().end(), uploaded.begin(), uploaded.end());
  std::erase_if(pending_, [&](const std::string& word) { return Has(uploaded, word); });
  SaveSuggestedData(History());
}

Words& Suggestions::History() {
  if (!history_) history_ = GetSuggestedData();
  return *history_;
}

}  // namespace tavomi
