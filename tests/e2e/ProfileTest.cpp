#include <gmock/gmock.h>

#include "e2e/Player.h"

namespace tavomi::test {
namespace {

TEST(ProfileTest, AVeteransProgressSurvivesARestart) {
  Player player({.veteran = true});
  EXPECT_EQ(player.Do("prefs")["prefs"]["FirstRun"], 4);
  player.Do("set TotalScore 5000000");
  player.Do("set TsBest \"año nuevo\"");
  player.Do("pref VsTuto 3");
  EXPECT_EQ(player.Try("set TotalScore \"many\"")["ok"], false);

  player.Restart();
  player.Step(10);
  const Json profile = player.Do("profile")["profile"];
  EXPECT_EQ(profile["TotalScore"], 999'999);
  EXPECT_EQ(profile["TsBest"], "año nuevo");
  EXPECT_EQ(player.Do("prefs")["prefs"]["VsTuto"], 3);
  EXPECT_THAT(player.Do("reports")["reports"], testing::IsEmpty());
}

}  // namespace
}  // namespace tavomi::test
