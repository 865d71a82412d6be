#include <gtest/gtest.h>

#include "e2e/Player.h"

namespace tavomi::test {
namespace {

void Turn(Player& player, std::string_view button) {
  player.Tap(button);
  player.Step(0.5f);
  player.ExpectFlawless();
}

int Stage(Player& player) { return player.Do("prefs")["prefs"].value("VsTuto", 0); }

TEST(VersusTutorialTest, TheFirstVisitPagesBothWaysAndEndsInTheLobby) {
  Player player({.veteran = true});
  player.Do("pref VsTuto null");
  player.WaitFor("Versus");
  player.Step(1);
  player.Tap("Versus");
  player.WaitForScene("VsTutorial");
  Turn(player, "Ok");
  EXPECT_EQ(Stage(player), 1);
  Turn(player, "Back");
  EXPECT_FALSE(player.CanTap("Back"));
  Turn(player, "Ok");

  const Vec2 next = CentreOf(player.WaitFor("Next"));
  player.TapAt(next);
  player.TapAt(next);
  player.WaitForText("D U E L");
  Turn(player, "Next");
  EXPECT_TRUE(player.Sees("Good luck"));
  Turn(player, "Back");
  EXPECT_FALSE(player.Sees("Good luck"));
  EXPECT_FALSE(player.CanTap("Done"));
  Turn(player, "Next");
  player.Tap("Done");
  player.WaitForScene("multiplayerSelect");
  EXPECT_EQ(Stage(player), 2);
  EXPECT_NE(player.Do("events").dump().find("Versus_Tuto_3_Weapon_Types"), std::string::npos);
}

TEST(VersusTutorialTest, AReplayEndsInTheMainMenu) {
  Player player({.veteran = true, .locale = "de_DE"});
  player.Step(1);
  player.Do("pref VsTuto 3");
  player.Do("open VsTutorial");
  for (const char* button : {"Ok", "Next", "Next", "Next"}) Turn(player, button);
  EXPECT_EQ(player.Scene(), "titlescreen");
  EXPECT_EQ(Stage(player), 3);
}

}  // namespace
}  // namespace tavomi::test
