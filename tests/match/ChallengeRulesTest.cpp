/*
 * Checks the scoring of challenges against fixed rows, and the random making of boards and word
 * lists by many rounds in every language. A parameterised fixture loads a language's common words
 * and owns one board; a builder fills it, and the tests then search it for words that can be
 * spelled. A failure prints the board's letters, since the rounds are random.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "board/rules/spawnProbability.h"
#include "core/Language.h"
#include "core/words/CommonWords.h"
#include "engine/base/Utf8.h"
#include "match/challenges/BoardBuilder.h"
#include "match/challenges/ChallengeScore.h"
#include "match/challenges/base/WordList.h"
#include "support/TestPlatform.h"

namespace tavomi {
namespace {

using testing::ElementsAre;

TEST(ChallengeScore, RewardsWhatWasClearedAndChargesForStrikes) {
  const struct {
    ChallengeType challenge;
    int base, cleared, errors;
    int bonus, deduction, total;
  } cases[] = {
      {ChallengeType::TavomiSays, 100, 10, 0, 200, 0, 300},
      {ChallengeType::TavomiSays, 100, 4, 1, 20, 12, 108},
      {ChallengeType::TavomiSays, 100, 10, 2, 200, 80, 220},
      {ChallengeType::TavomiSays, 100, 3, 2, 0, 0, 100},  // The factor is never below 1.
      {ChallengeType::TavomiSays, 15, 5, 0, 7, 0, 22},    // A half goes to the even neighbour.
      {ChallengeType::BombChallenge, 40, 0, 2, 0, 10, 30},
      {ChallengeType::BombChallenge, 12, 0, 3, 0, 15, 0},
      {ChallengeType::BombChallenge, 100, 20, 3, 500, 300, 300},
      {ChallengeType::WordList, 100, 20, 3, 500, 500, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreChallenge(c.challenge, c.base, c.cleared, c.errors),
              (ChallengeScore{c.base, c.bonus, c.deduction, c.total, c.errors, c.cleared}))
        << c.base << " with " << c.cleared << " cleared and " << c.errors << " strikes";
  }
}

TEST(ChallengeBoard, GrowsWithTheDifficultyAndWithWhatItMustHold) {
  const auto cellCounts = [](float difficulty, int minTiles) {
    // The size is drawn at random, so 200 draws are gathered to see each possible size at least
    // once, all but surely.
    std::set<int> counts;
    for (int i = 0; i < 200; ++i)
      counts.insert(ChallengeBoard{CheckBoardResize(difficulty, minTiles)}.totalTiles());
    return counts;
  };
  EXPECT_THAT(cellCounts(0, 0), ElementsAre(9, 16));
  EXPECT_THAT(cellCounts(1.1f, 0), ElementsAre(30, 42, 56));
  // The minimum only rules out boards that are too small: 10 tiles exclude 9, 30 still fit on 30,
  // and 31 need the next size, even at the lowest difficulty.
  EXPECT_THAT(cellCounts(0, 10), ElementsAre(16));
  EXPECT_THAT(cellCounts(0, 30), ElementsAre(30));
  EXPECT_THAT(cellCounts(0, 31), ElementsAre(42));
}

TEST(WordList, MakesDoWithFewCommonWords) {
  // Only two different words exist, so the list ends up short; the repeated one is taken once.
  const auto list = WordList::SelectWordListForChallenge(CommonWords("cat\ncat\nhorse"), WordListType::Long);
  EXPECT_THAT(list.Entries(), ElementsAre(testing::Field(&WordList::Entry::word, "horse"),
                                          testing::Field(&WordList::Entry::word, "cat")));
}

// Takes the letters by value because it crosses out those it has used: a cell serves once, so
// "cat" can't spell "tact". Where the cells lie on the board doesn't matter.
bool CanSpell(std::u32string letters, const std::string& word) {
  return std::ranges::all_of(utf8::Decode(word), [&](char32_t letter) {
    const std::size_t at = letters.find(letter);
    if (at != letters.npos) letters[at] = 0;
    return at != letters.npos;
  });
}

class ChallengeBoards : public testing::TestWithParam<LanguageInfo> {
 protected:
  static constexpr int kRounds = 300;

  /// Runs through the difficulties of a whole run, again and again.
  static float DifficultyOf(int round) { return static_cast<float>(round % 12) / 10; }

  // Tries the common words of each length until one both meets the task and can be spelled from
  // the board.
  bool HoldsCommonWord(const ChallengeTask& task = {}) const {
    for (int length = CommonWords::kMinLength; length <= CommonWords::kMaxLength; ++length) {
      for (const std::string& word : common_.OfLength(length)) {
        if (task.IsMetBy(word) && CanSpell(board_.letters, word)) return true;
      }
    }
    return false;
  }

  void ExpectFull() const {
    // A failed assertion here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(std::ssize(board_.letters), board_.totalTiles());
    EXPECT_EQ(board_.letters.find_first_not_of(letters_.GetLangLetters()), std::u32string::npos) << Shown();
  }

  std::string Shown() const { return utf8::Encode(board_.letters); }
  BoardBuilder Builder(int round) { return {board_, vocabulary_, DifficultyOf(round)}; }

  test::TestEngine engine_;
  // The order of the members matters: the vocabulary is made from the words and the letters, so
  // both must be built before it.
  CommonWords common_ = CommonWords::Load(test::AssetsDir() / GetParam().commonWordsFile);
  spawnProbability letters_{GetParam().code};
  Vocabulary vocabulary_{common_, letters_};
  ChallengeBoard board_;
};

INSTANTIATE_TEST_SUITE_P(Languages, ChallengeBoards, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChallengeBoards, EveryTaskCanBeDoneOnItsBoard) {
  std::set<ChallengeType> conditions;
  for (int round = 0; round < 2 * kRounds; ++round) {
    board_.size = CheckBoardResize(DifficultyOf(round));
    ChallengeTask task = RerollChallengeCondition(
        vocabulary_, round < kRounds ? ChallengeType::TavomiSays : ChallengeType::TavomiSaysOnlyWords,
        DifficultyOf(round));
    Builder(round).ForTask(task);
    conditions.insert(task.condition);
    ExpectFull();
    ASSERT_TRUE(HoldsCommonWord(task)) << NameOf(task.condition) << " on " << Shown();
  }
  EXPECT_THAT(conditions, ElementsAre(ChallengeType::StartsWith, ChallengeType::EndsWith,
                                      ChallengeType::CantHaveLetter, ChallengeType::TavomiSaysOnlyWords));
}

TEST_P(ChallengeBoards, EveryListCanBeTypedToItsEnd) {
  for (int round = 0; round < kRounds; ++round) {
    // A hundred rounds for each of the list types 1 to 3.
    auto list = WordList::SelectWordListForChallenge(common_, static_cast<WordListType>(1 + round / 100));
    board_.size = {3, 3};
    while (list.ShortestUntyped() > 0) {
      Builder(round).ForList(list);
      ExpectFull();
      const auto entry = std::ranges::find_if(list.Entries(), [&](const WordList::Entry& e) {
        return !e.typed && CanSpell(board_.letters, e.word);
      });
      // Stops the test when no untyped word fits the board; otherwise the entry used below would
      // be past the end.
      ASSERT_NE(entry, list.Entries().end()) << Shown();
      const int before = list.wordsFromListTyped();
      list.MarkTyped(entry->word);
      ASSERT_EQ(list.wordsFromListTyped(), before + 1);
      // The next board must have room for the shortest word still to be typed, or the list could
      // never be finished.
      board_.size = CheckBoardResize(DifficultyOf(round), list.ShortestUntyped());
    }
    EXPECT_THAT(list.charsOnListTyped(), testing::AllOf(testing::Ge(48), testing::Le(53)));
  }
}

TEST_P(ChallengeBoards, BombsKeepTheirPlacesAmongWordsUntilTheyFillTheBoard) {
  for (int round = 0; round < kRounds / 10; ++round) {
    board_ = {.size = {5, 6}};
    for (int bombs = 1; bombs < 33; ++bombs) {
      // The board is kept from one count of bombs to the next. The bombs already placed must be
      // the very cells the builder leaves out, with their letters unchanged.
      const ChallengeBoard before = board_;
      Builder(round).WithBombs(bombs);
      ExpectFull();
      const auto& cells = board_.posOfChallengeTraps;
      // The set shows that no cell is used twice. Beyond 30 bombs the 5 by 6 board is full and the
      // number stays there.
      ASSERT_EQ(std::ssize(std::set(cells.begin(), cells.end())), std::min(bombs, 30));
      ASSERT_EQ(board_.indexesToOmit, before.posOfChallengeTraps);
      for (const int cell : board_.indexesToOmit) ASSERT_EQ(board_.letters[cell], before.letters[cell]);
      // A common word is demanded only up to 10 bombs.
      ASSERT_TRUE(bombs > 10 || HoldsCommonWord()) << Shown();
    }
  }
}

TEST_P(ChallengeBoards, LettersThatNeverChangeMakeWords) {
  for (int round = 0; round < kRounds; ++round) {
    // Alternates between boards of 9 and 12 tiles.
    board_.size = {3 + round % 2, 3};
    Builder(0).Balanced();
    ExpectFull();
    ASSERT_TRUE(HoldsCommonWord()) << Shown();
  }
}

}  // namespace
}  // namespace tavomi
