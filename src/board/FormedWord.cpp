/*
 * Keeps the entries of the word and the pressed state of their tiles in step. Adding or placing a
 * tile presses it, and every removal but Clear passes through GiveBack, which releases the tile or
 * announces the wildcard. Changed is emitted last, when the word is complete again.
 */
#include "board/FormedWord.h"

#include "board/touchController.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"

namespace tavomi {

std::string FormedWord::Text() const {
  std::string text;
  for (const Entry& entry : entries_) utf8::Append(text, entry.letter);
  return text;
}

bool FormedWord::WildOnWord() const { return std::ranges::count(entries_, kWildcard, &Entry::letter) > 0; }

void FormedWord::Add(touchController& tile) {
  entries_.push_back({tile.Letter(), tile});
  tile.SetSelected(true);
  Changed.Emit();
}

void FormedWord::AddWildcard() {
  entries_.push_back({kWildcard});
  Changed.Emit();
}

std::vector<FormedWord::Entry>::iterator FormedWord::Find(const touchController& tile) {
  return std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.tile.Is(tile); });
}

void FormedWord::Remove(const touchController& tile) {
  const auto entry = Find(tile);
  if (entry != entries_.end()) RemoveAt(static_cast<int>(entry - entries_.begin()));
}

void FormedWord::RemoveAt(int index) {
  // A copy, because GiveBack still needs the entry after the erase. A bad index throws here,
  // before anything has changed.
  const Entry removed = entries_.at(index);
  entries_.erase(entries_.begin() + index);
  GiveBack(removed);
  Changed.Emit();
}

void FormedWord::PutAt(int index, touchController& tile) {
  if (const auto present = Find(tile); present != entries_.end()) {
    // Both tiles stay in the word and so stay pressed: placing the T of CAT at index 0 gives TAC.
    std::swap(*present, entries_.at(index));
  } else {
    GiveBack(std::exchange(entries_.at(index), {tile.Letter(), tile}));
    tile.SetSelected(true);
  }
  Changed.Emit();
}

void FormedWord::RandomizeWord() {
  Rng().Shuffle(entries_);
  Changed.Emit();
}

void FormedWord::CleanSelecteds() {
  // The list is emptied before anything is given back, so whoever hears WildcardReturned already
  // finds an empty word.
  for (const Entry& entry : std::exchange(entries_, {})) GiveBack(entry);
  Changed.Emit();
}

void FormedWord::Clear() {
  entries_.clear();
  Changed.Emit();
}

void FormedWord::GiveBack(const Entry& entry) const {
  if (entry.tile) entry.tile->SetSelected(false);
  if (entry.letter == kWildcard) WildcardReturned.Emit();
}

}  // namespace tavomi
