#include "e2e/Bot.h"

#include <fstream>

#include "board/rules/Geometry.h"
#include "engine/base/Utf8.h"

namespace tavomi::test {
namespace {

char32_t LetterOf(const Json& tile) { return utf8::Decode(tile["letter"].get<std::string>()).at(0); }

}  // namespace

Bot::Bot(Player& player, LangCode language) : player_(player) {
  std::ifstream list(AssetsDir() / InfoOf(language).commonWordsFile);
  for (std::string word; std::getline(list, word) && !word.empty();) words_.push_back(utf8::Decode(word));
  std::ranges::stable_sort(words_, std::greater(), &std::u32string::size);
}

std::vector<Json> Bot::Tiles(std::string_view kind) {
  std::vector<Json> tiles;
  Json look = player_.Look();
  for (Json& tile : look["tiles"]) {
    if (tile["kind"] == kind) tiles.push_back(std::move(tile));
  }
  return tiles;
}

std::vector<Json> Bot::FreeTiles() {
  std::vector<Json> tiles;
  Json look = player_.Look();
  for (Json& tile : look["tiles"]) {
    const bool letter = tile["kind"] != "stone" && tile["kind"] != "spy" && tile["kind"] != "burnt";
    if (letter && tile["landed"] && !tile["selected"] && tile["y"] <= geometry::kLoseHeight)
      tiles.push_back(std::move(tile));
  }
  std::ranges::stable_sort(tiles, std::greater(), [](const Json& tile) {
    return std::pair(tile["kind"] != "plain", tile["y"].get<float>());
  });
  return tiles;
}

std::optional<std::string> Bot::FindWord(const Wanted& wanted) {
  std::u32string letters;
  for (const Json& tile : FreeTiles()) letters += LetterOf(tile);

  for (const std::u32string& word : words_) {
    std::u32string left = letters;
    const bool fits = std::ranges::all_of(word, [&](char32_t letter) {
      const std::size_t at = left.find(letter);
      if (at != left.npos) left[at] = 0;
      return at != left.npos;
    });
    if (fits && (!wanted || wanted(utf8::Encode(word)))) return utf8::Encode(word);
  }
  return std::nullopt;
}

bool Bot::Spell(const std::string& word) {
  for (const char32_t letter : utf8::Decode(word)) {
    const std::vector<Json> tiles = FreeTiles();
    const auto tile = std::ranges::find(tiles, letter, LetterOf);
    if (tile == tiles.end()) return false;
    player_.TapAt(CentreOf(*tile));
  }
  return true;
}

void Bot::Send() { player_.Swipe({150, 200}, {330, 200}, 0.1f); }

void Bot::Play(const std::string& word) {
  if (!Spell(word)) throw std::runtime_error("the board lacks a letter of \"" + word + "\"");
  Send();
  player_.Step(1);
}

std::optional<std::string> Bot::PlayAWord(const Wanted& wanted) {
  std::optional<std::string> word = FindWord(wanted);
  if (word && !Spell(*word)) word.reset();
  if (word) Send();
  player_.Step(1);
  if (!player_.Look().value("word", "").empty() && player_.CanTap("Erase")) player_.Tap("Erase");
  return word;
}

}  // namespace tavomi::test
