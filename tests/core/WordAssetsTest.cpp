#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>

#include "core/Language.h"
#include "core/words/CommonWords.h"
#include "core/words/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "platform/base/Files.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

std::vector<std::string> Split(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

struct Samples {
  LangCode lang;
  const char* accepted;
  const char* refused;
  const char* longest;
};
constexpr Samples kSamples[] = {
    {LangCode::English, "tavomi at colour color cafe jumped quizzes mix monday",
     "km kg xiv etc london café a", "pneumonoultramicroscopicsilicovolcanoconiosis"},
    {LangCode::Spanish, "tavomi yo año cancion comieron mil", "km cm etc xiv madrid canción",
     "anticonstitucionalmente"},
    {LangCode::Russian, "тавоми он ёлка елка кошками бежали", "км кг руб тыс москва",
     "двухсотпятидесятимиллионного"},
    {LangCode::Portuguese, "tavomi eu vontade maos coraçao coracao", "km etc xiv alemanha mãos",
     "pontomesencefalotegmentalissimamente"},
    {LangCode::French, "tavomi ça ca coeur garçon garcon etaient dix", "km kg xiv belgique cœur",
     "desinstitutionnalisassions"},
    {LangCode::German, "tavomi ei haus häuser größe gelaufen essig", "km usw xiv berlin berlins goethe Haus",
     "geschwindigkeitsübertretungsverfahrens"},
    {LangCode::Italian, "tavomi io perche citta mangiavano acqua", "km ecc xiv xxi milano taxi",
     "cinquantaquattromilaquattrocentocinquantaquattro"},
};

/// The dictionary and the common words of each language, as the build made them.
class WordAssets : public testing::TestWithParam<Samples> {
 protected:
  double ShareAccepted(const std::vector<std::string>& words) const {
    const auto accepted =
        std::ranges::count_if(words, [&](auto& word) { return dictionary_.Contains(word); });
    return static_cast<double>(accepted) / static_cast<double>(words.size());
  }

  const LanguageInfo& language_ = InfoOf(GetParam().lang);
  const Dictionary dictionary_ =
      ReadDictionary(files::ReadText(test::AssetsDir() / language_.dictionaryFile));
  const std::filesystem::path commonFile_ = test::AssetsDir() / language_.commonWordsFile;
};

TEST_P(WordAssets, KnowsWordsButNoNamesOrAbbreviations) {
  EXPECT_GE(dictionary_.hashBits().Length(), BloomFilter::bestM(language_.capacity, kDictionaryErrorRate));
  EXPECT_TRUE(dictionary_.Contains(language_.testWord));
  for (const auto& word : Split(GetParam().accepted)) EXPECT_TRUE(dictionary_.Contains(word)) << word;
  for (const auto& word : Split(GetParam().refused)) EXPECT_FALSE(dictionary_.Contains(word)) << word;
}

// The build refuses a longer word; an opponent's summons that would need one are ignored.
TEST_P(WordAssets, TheLongestWordHasTheLettersThatTheLanguageAllows) {
  EXPECT_TRUE(dictionary_.Contains(GetParam().longest));
  EXPECT_EQ(std::ssize(utf8::Decode(GetParam().longest)), language_.longestWord);
  EXPECT_LE(language_.longestWord, kLongestWord);
}

TEST_P(WordAssets, AcceptsFrequentWordsAndRefusesRandomLetters) {
  const auto frequentFile =
      test::SourceDir() / fmt::format("tests/fixtures/frequent-words/{}.txt", language_.iso);
  const std::string frequent = files::ReadText(frequentFile);
  EXPECT_GE(ShareAccepted(Split(frequent)), 0.95);

  const std::u32string text = utf8::Decode(frequent);
  std::set<char32_t> letters(text.begin(), text.end());
  std::erase_if(letters, [](char32_t letter) { return letter <= U' '; });
  const std::u32string alphabet(letters.begin(), letters.end());
  Random random(1);
  std::vector<std::string> gibberish(100'000);
  for (std::string& word : gibberish) {
    for (int left = random.Int(6, 11); left > 0; --left) utf8::Append(word, random.Pick(alphabet));
  }
  EXPECT_LE(ShareAccepted(gibberish), 0.002);
}

TEST_P(WordAssets, CommonWordsFillEveryLengthAndCanAllBePlayed) {
  const CommonWords common = CommonWords::Load(commonFile_);
  std::set<std::string> distinct;
  for (int length = CommonWords::kMinLength; length <= CommonWords::kMaxLength; ++length) {
    EXPECT_GE(common.OfLength(length).size(), 20u) << length;
    for (const std::string& word : common.OfLength(length)) {
      EXPECT_TRUE(dictionary_.Contains(word)) << word;
      distinct.insert(word);
    }
  }
  EXPECT_GE(distinct.size(), 1500u);
  EXPECT_EQ(distinct.size(), Split(files::ReadText(commonFile_)).size())
      << "a line is repeated or not loaded";
}

INSTANTIATE_TEST_SUITE_P(Languages, WordAssets, testing::ValuesIn(kSamples),
                         [](const auto& test) { return std::string(InfoOf(test.param.lang).iso); });

}  // namespace
}  // namespace tavomi
