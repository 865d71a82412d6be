/*
 * Checks the fire meter's filling and draining, and the odds and exclusions of the lucky roll. The
 * roll is judged by tallies over many draws from a fixed seed, so a run can be repeated.
 */
#include <gtest/gtest.h>

#include <map>

#include "badges/effects/FireMeter.h"
#include "badges/effects/LuckyRoll.h"
#include "engine/base/Random.h"

namespace tavomi {
namespace {

TEST(FireMeterTest, FillsThroughItsStagesAndKeepsWhatRunsOver) {
  struct Word {
    int letters;
    bool burns;
    int stage, elevenths;
  };
  // One meter takes the words in turn, so each row builds on the last. A stage filled to exactly
  // 11 stays current until the next letter. The last word takes 10 to 15: the meter burns, and 4
  // run over into stage 0.
  FireMeter meter;
  for (const Word& word : {Word{5, false, 0, 5},
                           {6, false, 0, 11},
                           {8, false, 1, 8},
                           {3, false, 1, 11},
                           {1, false, 2, 1},
                           {9, false, 2, 10},
                           {5, true, 0, 4}}) {
    EXPECT_EQ(meter.Add(word.letters), word.burns);
    EXPECT_EQ(meter.Stage(), word.stage) << meter.Stack;
    EXPECT_FLOAT_EQ(meter.FillAmount() * 11, word.elevenths) << meter.Stack;
  }

  for (int drain = 0; drain < 6; ++drain) meter.Drain();
  EXPECT_EQ(meter.Stage(), 0);
  EXPECT_EQ(meter.FillAmount(), 0);
}

std::map<LuckyEffect, int> Tally(LuckyLimits limits) {
  Random random(7);
  std::map<LuckyEffect, int> tally;
  for (int roll = 0; roll < 11'200; ++roll) ++tally[RollLucky(random, limits).effect];
  return tally;
}

TEST(LuckyRollTest, IsAnEvenChanceOfEightGoodThingsAndSevenBadOnes) {
  const auto tally = Tally({});
  EXPECT_EQ(tally.size(), 15u);
  // Each side gets half of the 11,200 rolls, 5,600: 700 for each of eight good effects and 800 for
  // each of seven bad ones.
  for (const auto& [effect, count] : tally) EXPECT_NEAR(count, IsLucky(effect) ? 700 : 800, 90);
}

TEST(LuckyRollTest, DrawsAgainWhatIsInPlayAlready) {
  using enum LuckyEffect;
  // The tally holds just the effects that were drawn, so a missing key means none came up. One
  // vehicle flag rules out both Tank and Ball.
  const auto withVehicle = Tally({.vehicle = true});
  EXPECT_FALSE(withVehicle.contains(Tank) || withVehicle.contains(Ball));
  EXPECT_FALSE(Tally({.shield = true}).contains(Shield));
  EXPECT_FALSE(Tally({.magnet = true}).contains(Magnet));
}

}  // namespace
}  // namespace tavomi
