#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/words/CommonWords.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using enum ChallengeType;

/// How often each word comes up in a thousand draws; "none" counts as a word.
std::map<std::string, int> Tally(const std::function<std::optional<std::string>()>& draw) {
  std::map<std::string, int> counts;
  for (int i = 0; i < 1000; ++i) ++counts[draw().value_or("none")];
  return counts;
}

TEST(CommonWords, FilesLinesByTheirLettersUpToTheFirstEmptyOne) {
  const CommonWords words(
      "\xEF\xBB\xBF"
      "cat\r\nдом\rab\nthirteenchars\ncat\naño \n\r\nlost\n");
  EXPECT_THAT(words.OfLength(3), ElementsAre("cat", "дом", "cat"));
  EXPECT_THAT(words.OfLength(4), ElementsAre("año "));
  EXPECT_THAT(words.OfLength(12), IsEmpty());
}

TEST(CommonWords, DrawsEachLengthEquallyOften) {
  const CommonWords words("ant\nbee\ncat\ndog\nhorse\nhippopotamus");
  const auto counts = Tally([&] { return words.GetAnyCommonWord(11, false); });
  EXPECT_THAT(counts, ElementsAre(Key("ant"), Key("bee"), Key("cat"), Key("dog"), Key("horse")));
  EXPECT_NEAR(counts.at("horse"), 500, 120);
  EXPECT_EQ(words.GetAnyCommonWord(20, true), "hippopotamus");
  EXPECT_EQ(words.GetAnyCommonWord(2, false)->size(), 3u);
}

TEST(CommonWords, ASparseListGivesTheNearestLengthAndAMissingOneNone) {
  const CommonWords words("horse\ngiraffe");
  EXPECT_EQ(words.GetAnyCommonWord(3, false), "horse");
  EXPECT_EQ(words.GetAnyCommonWord(6, true), "horse");
  EXPECT_EQ(words.GetAnyCommonWord(12, true), "giraffe");

  const CommonWords missing = CommonWords::Load("/no/such/file");
  EXPECT_EQ(missing.GetAnyCommonWord(), std::nullopt);
  EXPECT_EQ(missing.GetAnyCommonWord(5, true), std::nullopt);
  EXPECT_EQ(missing.GetRareWord(5, HasLetter, U'a'), std::nullopt);
}

TEST(CommonWords, ConditionsCompareWholeLetters) {
  const std::tuple<ChallengeType, ChallengeType, char32_t, char32_t> cases[] = {
      {StartsWith, CantStartWith, U'д', U'о'},
      {EndsWith, CantEndWith, U'м', U'о'},
      {HasLetter, CantHaveLetter, U'о', U'Д'}};
  for (const auto& [condition, opposite, met, unmet] : cases) {
    EXPECT_TRUE(MeetsCondition("дом", condition, met) && MeetsCondition("дом", opposite, unmet));
    EXPECT_FALSE(MeetsCondition("дом", condition, unmet) || MeetsCondition("дом", opposite, met));
  }
  EXPECT_TRUE(MeetsCondition("дом", WordList, U'x'));
}

TEST(CommonWords, PrefersANewWordThenAUsedOneThenNone) {
  const CommonWords words("cat\ncow\ndog\ncrab\ncamel");
  const std::vector<std::string> used = {"cat", "dog"};
  EXPECT_THAT(Tally([&] { return words.GetAnyCommonWord(4, StartsWith, U'c', used); }),
              ElementsAre(Key("cow"), Key("crab")));
  EXPECT_EQ(words.GetAnyCommonWord(4, StartsWith, U'd', used), "dog");
  EXPECT_EQ(words.GetAnyCommonWord(4, EndsWith, U'l', used), std::nullopt);
}

}  // namespace
}  // namespace tavomi
