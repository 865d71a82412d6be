#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Language.h"
#include "e2e/Player.h"

namespace tavomi::test {

/// Plays a match as a person would: reads the board, taps the letters of everyday words and swipes.
class Bot {
 public:
  using Wanted = std::function<bool(const std::string& word)>;

  explicit Bot(Player& player, LangCode language = LangCode::English);

  /// The longest common word that the board holds and that `wanted` takes.
  std::optional<std::string> FindWord(const Wanted& wanted = {});
  /// Taps its letters, taking traps and summons before plain tiles, and high tiles before low ones.
  /// False when a letter is not there.
  bool Spell(const std::string& word);
  void Send();
  /// Spells, sends, and waits for the tiles to go.
  void Play(const std::string& word);
  /// Plays a word if it finds one, and otherwise waits a second.
  std::optional<std::string> PlayAWord(const Wanted& wanted = {});

  /// Those of that kind, as `look` describes them.
  std::vector<Json> Tiles(std::string_view kind);
  int Score() { return player_.Look()["score"]; }
  bool IsOver() { return player_.Look()["over"]; }

 private:
  std::vector<Json> FreeTiles();

  Player& player_;
  std::vector<std::u32string> words_;
};

}  // namespace tavomi::test
