/*
 * Tests how raw word lists become a playable dictionary. Spelling first folds a word to the tiles
 * of its language and spots entries that are no ordinary words; the builder then combines source
 * text with lists of removals and additions kept by hand. Small texts in string streams stand for
 * the files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "words/DictionaryBuilder.h"
#include "words/Spelling.h"

namespace tavomi::words {
namespace {

using enum LangCode;

TEST(Spelling, FoldsToTheLanguagesTiles) {
  // Several spellings mean that each can be laid, and an empty list means that the tiles cannot
  // spell the word, as with taxi in Italian. German keeps ö and ß but folds é to e.
  const std::tuple<LangCode, const char*, std::vector<std::string>> cases[] = {
      {English, "piñata", {"pinata"}},
      {Spanish, "añadí", {"añadi"}},
      {French, "cœur", {"coeur"}},
      {Portuguese, "ação", {"açao", "acao"}},
      {Russian, "ёлкой", {"ёлкой", "елкой"}},
      {German, "Größe", {"größe"}},
      {German, "Café", {"cafe"}},
      {Italian, "taxi", {}},
      {English, "mp3", {}},
  };
  for (const auto& [lang, word, spellings] : cases) EXPECT_EQ(TileSpellings(word, lang), spellings) << word;
}

TEST(Spelling, SpotsNamesAbbreviationsAndNumerals) {
  for (const char* entry : {"Paris", "Москва", "kWh", "mph", "млрд", "xiv", "mcmxcix", "cd"}) {
    EXPECT_TRUE(LooksLikeNoWord(entry, English)) << entry;
  }
  // The first three use only letters of Roman numerals but form no valid numeral. In "why" the y
  // serves as the vowel.
  for (const char* entry : {"civil", "mild", "did", "why", "thé", "ёрш"}) {
    EXPECT_FALSE(LooksLikeNoWord(entry, English)) << entry;
  }
  // A leading capital is normal in German; capitals further in still give an abbreviation away.
  EXPECT_FALSE(LooksLikeNoWord("Öle", German));
  EXPECT_TRUE(LooksLikeNoWord("GmbH", German));
}

TEST(DictionaryBuilder, HandKeptListsOverruleTheSource) {
  std::istringstream removals("# Namen: Haus\nBerlin Ernst usw"), additions("zu mix"),
      source("Haus Berlin Berlins Ernst ernst usw km geht's"), unlayable("a-b");
  DictionaryBuilder builder(German);
  builder.Exclude(removals);
  builder.AddByHand(additions);
  builder.AddSource(source);
  EXPECT_THROW(builder.AddByHand(unlayable), std::invalid_argument);

  const Dictionary dictionary = builder.Build();
  // Haus stands in a comment of the removals and stays. Ernst is removed only with its capital,
  // Berlins goes along with Berlin, and the refused a-b leaves nothing behind.
  EXPECT_EQ(builder.WordCount(), 4u);
  for (const char* word : {"haus", "ernst", "zu", "mix"}) EXPECT_TRUE(dictionary.Contains(word)) << word;
}

TEST(DictionaryBuilder, TheLongestWordIsCountedInTiles) {
  // Twelve bytes and nine tiles, against eleven of each.
  std::istringstream source("Übergröße Hausmeister Öl");
  DictionaryBuilder builder(German);
  builder.AddSource(source);
  builder.Build();
  EXPECT_EQ(builder.LongestWord(), "hausmeister");
}

}  // namespace
}  // namespace tavomi::words
