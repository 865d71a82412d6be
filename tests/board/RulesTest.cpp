/*
 * Pins down the board's rules with worked cases: word scores, spawn pace, traps and the choice of
 * letters. Fixed formulas are compared with tables, while random choices are either counted over
 * many draws against expected shares or checked draw by draw for a property that must hold.
 */
#include <gmock/gmock.h>

#include "board/rules/Difficulty.h"
#include "board/rules/Scoring.h"
#include "board/rules/spawnProbability.h"
#include "engine/Engine.h"
#include "engine/base/Math.h"

namespace tavomi {
namespace {

// GoogleTest makes a new fixture for each test, so each one runs with an Engine of its own.
struct RulesTest : testing::Test {
  Engine engine;
};

TEST_F(RulesTest, WordsScoreByLengthBadgeAndTierWithHalvesToEven) {
  const struct {
    // The tier 9 rows pin the rounding. Both fit a factor of 1.5: 3 becomes 4.5 and goes down to
    // 4, while 5 becomes 7.5 and goes up to 8.
    float value;
    int length;
    CoinBadge badge;
    int tier, base, gained;
  } cases[] = {{4, 3, CoinBadge::None, 0, 4, 4},     {5, 4, CoinBadge::None, 12, 5, 10},
               {3, 3, CoinBadge::None, 9, 3, 4},     {5, 3, CoinBadge::None, 9, 5, 8},
               {5, 4, CoinBadge::Double, 0, 5, 7},   {5, 4, CoinBadge::Quad, 0, 5, 9},
               {10, 10, CoinBadge::None, 0, 30, 30}, {5, 4, CoinBadge::None, 13, 5, 5}};
  for (const auto& c : cases) {
    const WordScore score = ScoreWord(c.value, c.length, c.badge, c.tier);
    EXPECT_EQ(RoundToInt(score.points), c.base) << c.value << " in " << c.length;
    EXPECT_EQ(RoundToInt(score.total), c.gained) << c.value << " in " << c.length << " at tier " << c.tier;
  }
}

TEST_F(RulesTest, TheSpawnIntervalFollowsTierTimeAndFill) {
  const struct {
    Pace pace;
    int tier;
    float seconds;
    int tiles;
    float interval;
  } cases[] = {{Pace::Solo, 0, 10, 24, 3.683f},     {Pace::Solo, 12, 300, 40, 0.801f},
               {Pace::Versus, 12, 300, 40, 1.045f}, {Pace::Solo, 3, 600, 32, 0.375f},
               {Pace::Zen, -1, 54, 24, 0.9375f},    {Pace::Solo, 0, 10, 15, kRushInterval}};
  for (const auto& c : cases) {
    const SpawnRate rate = NextSpawnRate({.MinForRush = 16}, c.pace, c.tier, c.seconds, c.tiles);
    EXPECT_NEAR(rate.SpawnInterval, c.interval, 2e-3) << "tier " << c.tier << " at " << c.seconds;
  }
  EXPECT_GT(NextSpawnRate({}, Pace::Solo, 0, 10, 0).SpawnInterval, 2) << "the first update never rushes";
}

TEST_F(RulesTest, TrapsComeLaterAndRarerOnLowTiers) {
  EXPECT_THAT(
      (std::array{TrapCap(12, 55), TrapCap(12, 60), TrapCap(12, 90), TrapCap(12, 180), TrapCap(0, 900)}),
      testing::ElementsAre(0, 1, 2, 4, 2));
  EXPECT_FALSE(MagnetAllowed(4, 900));
  EXPECT_TRUE(MagnetAllowed(5, 120));
  EXPECT_FLOAT_EQ(TrapDelay(4, 180), 35);
  EXPECT_FLOAT_EQ(TrapDelay(4, 480), 27);
  // Letter means that no trap is drawn. At 55 seconds tier 12 still has a cap of 0; tier 0 has a
  // cap of 2 by 900, so the cap alone does not let a trap in.
  EXPECT_EQ(GetTrapChance(12, 55, {}), TrapKind::Letter);
  EXPECT_EQ(GetTrapChance(0, 900, {}), TrapKind::Letter);
}

TEST_F(RulesTest, TheTrapDrawFavoursTheTiersRarestKinds) {
  const auto shares = [](int tier, const TrapCensus& census) {
    std::map<TrapKind, double> share;
    // Each of the 10,000 draws adds 1e-4, so the shares sum to 1.
    for (int i = 0; i < 10000; ++i) share[GetTrapChance(tier, 60, census)] += 1e-4;
    return share;
  };
  TrapCensus census;
  census[TrapKind::Ice].balance = 1;
  auto share = shares(4, census);
  EXPECT_EQ(share.size(), 4u);
  EXPECT_NEAR(share[TrapKind::Ice], 0.1, 0.02);
  EXPECT_NEAR(share[TrapKind::Spy], 0.3, 0.02);

  census.ResetTrapQuant();
  census[TrapKind::Ice].balance = 3;
  census[TrapKind::Bomb].balance = 6;
  share = shares(6, census);
  EXPECT_NEAR(share[TrapKind::Ice], 60. / 460, 0.02);
  // Less than 1e-3 means fewer than about ten draws. Indexing the map gives 0 for a kind that was
  // not drawn at all, which passes too.
  EXPECT_LT(share[TrapKind::Bomb], 1e-3);
}

TEST_F(RulesTest, LettersComeByFrequencyAndKeepTheVowelBalance) {
  const spawnProbability english(LangCode::English);
  int es = 0;
  for (int i = 0; i < 10000; ++i) es += english.selectLetter() == U'e';
  // The letter e makes up about 12.7 percent of English text, hence 1,270 in 10,000 draws.
  EXPECT_NEAR(es, 1270, 120);

  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(IsVowel(english.SelectBalanced(20, 5)));
    EXPECT_FALSE(IsVowel(english.SelectBalanced(20, 11)));
    // The string lists the English letters with a frequency of at least 6 percent, without the e
    // that is passed in as the one to avoid; r falls just short.
    EXPECT_NE(std::u32string_view(U"ahinost").find(english.SelectChar({6, 99}, U'e')), std::u32string::npos);
    EXPECT_LE(english.GetLetterProbability(english.SelectChar(0, 0, 3, U'c')), 3);
  }
  // In UTF-8 ö and ß take two bytes each, so the word has to be valued by character and not by
  // byte.
  EXPECT_EQ(spawnProbability(LangCode::German).GetWordValue("größe!"), 9);
}

TEST_F(RulesTest, ABalancedBoardCanAlwaysBeBuiltWithoutRepeatingAConsonant) {
  for (const LanguageInfo& language : kLanguages) {
    const spawnProbability model(language.code);
    for (int round = 0; round < 400; ++round) {
      const int length = round % 2 ? 9 : 12;
      std::u32string board = model.BuildBalancedBoard(length);
      ASSERT_EQ(std::ssize(board), length);
      // Counts the vowels and removes them in one step, so the checks below see consonants alone.
      // The length has to be checked before this.
      EXPECT_GE(std::erase_if(board, IsVowel), 3u) << language.name;
      EXPECT_LE(std::ranges::count(board, 3, [&](char32_t c) { return model.GetLetterValue(c); }), 1)
          << language.name;
      // Sorting brings equal letters together, so adjacent_find reaches the end just when no
      // consonant occurs twice.
      std::ranges::sort(board);
      EXPECT_EQ(std::ranges::adjacent_find(board), board.end()) << language.name;
    }
  }
}

}  // namespace
}  // namespace tavomi
