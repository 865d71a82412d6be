#pragma once

#include <string>
#include <vector>

#include "board/rules/Alphabets.h"
#include "board/tiles/TileRef.h"
#include "engine/base/Signal.h"

namespace tavomi {

/// The word that the player is forming. Its tiles show as pressed for as long as they are in it.
class FormedWord {
 public:
  struct Entry {
    char32_t letter;
    /// Empty for the wildcard.
    TileRef tile;
  };

  const std::vector<Entry>& Entries() const { return entries_; }
  int Size() const { return static_cast<int>(entries_.size()); }
  /// In lower case, with "W" for the wildcard.
  std::string Text() const;
  bool WildOnWord() const;

  void Add(touchController& tile);
  void AddWildcard();
  /// Does nothing for a tile that is not in the word.
  void Remove(const touchController& tile);
  void RemoveAt(int index);
  /// The tile takes that place: it swaps with what is there, or replaces it if it is new to the word.
  void PutAt(int index, touchController& tile);
  void RandomizeWord();

  /// Gives every tile back to the board and the wildcard back to its slot.
  void CleanSelecteds();
  /// Empties a word that has been spent. Its tiles stay pressed until they go.
  void Clear();

  Signal<> Changed;
  Signal<> WildcardReturned;

 private:
  std::vector<Entry>::iterator Find(const touchController& tile);
  void GiveBack(const Entry& entry) const;

  std::vector<Entry> entries_;
};

}  // namespace tavomi
