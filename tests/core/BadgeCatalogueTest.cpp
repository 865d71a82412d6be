#include "core/badges/Catalogue.h"
#include "core/badges/Goals.h"
#include "core/profile/ProfileFixture.h"

namespace tavomi::test {
namespace {

using enum BadgeId;
using BadgeCatalogue = ProfileFixture;

TEST_F(BadgeCatalogue, EachCountedGoalIsReachedAtItsNumberAndNoSooner) {
  TavomiData& p = Data().profile;
  const struct {
    BadgeId badge;
    int& count;
    int target;
  } cases[] = {{Wildcard, p.TotalTiles, 500},
               {FirstAid, p.TotalTraps, 20},
               {Chomp, p.TotalWords, 200},
               {Tank, p.TsGames, 1},
               {Punch, p.TmTraps, 30},
               {Quad, p.CoinScore, 50},
               {Shield, p.Healed, 32},
               {GoodBoy, p.Chomped, 100},
               {BouncingBall, p.Shot, 100},
               {LifeSaver, p.Crowns, 10},
               {BigBoom, p.TmBetB, 200},
               {Cutter, p.English.bestVersus.score, 400},
               {FatBurner, p.English.bestSolo.score, 800}};
  for (const auto& [badge, count, target] : cases) {
    count = target - 1;
    EXPECT_FALSE(GoalOf(badge).IsReached()) << BadgePictureName(badge);
    count = target;
    EXPECT_TRUE(GoalOf(badge).IsReached()) << BadgePictureName(badge);
  }

  p.English.bestSoloWord.text = "letters";
  for (const BadgeId badge : {Double, GetLucky, Knuckles, Pinball}) EXPECT_FALSE(GoalOf(badge).IsReached());
  p.English.bestSoloWord.text = "alphabet";
  p.GotLucky = p.GotBrass = p.GotPinball = true;
  for (int code = -1; code <= kHighScoreAchievement; ++code) {
    EXPECT_EQ(ShouldAchievementBeUnlocked(code), code >= 1 && code <= 18 && code != 13) << code;
  }
  p.English.bestSolo.score = 4999;
  EXPECT_FALSE(ShouldAchievementBeUnlocked(kHighScoreAchievement));
  p.English.bestSolo.score = 5000;
  EXPECT_TRUE(ShouldAchievementBeUnlocked(kHighScoreAchievement));
}

TEST_F(BadgeCatalogue, FamiliesGiftsAndBoostsCoverTheRightBadges) {
  std::vector<std::pair<int, int>> rivals;
  std::vector<int> neverGiven, neverBoosted;
  for (int a = 1; a <= 18; ++a) {
    if (!IsGiftable(BadgeId{a})) neverGiven.push_back(a);
    if (!IsBoostable(BadgeId{a})) neverBoosted.push_back(a);
    for (int b = a; b <= 18; ++b) {
      if (ExcludeEachOther(BadgeId{a}, BadgeId{b})) rivals.emplace_back(a, b);
    }
  }
  EXPECT_EQ(rivals, (decltype(rivals){{2, 8}, {3, 9}, {4, 10}, {5, 11}, {5, 17}, {11, 17}, {15, 18}}));
  EXPECT_EQ(neverGiven, (std::vector{6, 12, 13}));
  EXPECT_EQ(neverBoosted, (std::vector{2, 6, 8, 12, 13, 14, 15, 18}));
}

}  // namespace
}  // namespace tavomi::test
