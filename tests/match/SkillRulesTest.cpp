/*
 * Checks how WordCredit scales a credit of 10 by match pace, board fill and time played.
 */
#include "match/tiers/SkillRules.h"

#include <gtest/gtest.h>

namespace tavomi {
namespace {

TEST(SkillRules, AWordEarnsByThePaceOfTheMatch) {
  struct Case {
    const char* what;
    SkillPace pace;
    float credit;
  };
  // Tier 3 expects half a point a second.
  const Case cases[] = {
      {"on the pace", {3, 60, 120, 20, 16}, 10},
      {"a third of it", {3, 20, 120, 4, 16}, 5},
      {"twice as fast", {3, 120, 120, 20, 16}, 20},
      {"and on a half-empty board", {3, 120, 120, 8, 16}, 30},
      {"twice as fast, after 40 s", {3, 40, 40, 20, 16}, 15},
      {"before the spawner has looked", {3, 120, 120, 0, 0}, 10},
      {"with no time played", {3, 30, 0, 20, 16}, 10},
  };
  // 60 points in 120 s is the expected half point a second and keeps 10; 20 points is a third of
  // that, yet the credit stops at half, 5.
  for (const Case& c : cases) EXPECT_NEAR(WordCredit(10, c.pace), c.credit, 1e-3) << c.what;
}

}  // namespace
}  // namespace tavomi
