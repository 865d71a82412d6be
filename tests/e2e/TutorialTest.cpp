#include <gmock/gmock.h>

#include "core/Language.h"
#include "core/analytics/AnalyticsManager.h"
#include "e2e/Player.h"
#include "engine/base/Random.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi::test {
namespace {

Json Prefs(Player& player) { return player.Do("prefs")["prefs"]; }

/// The touch counts of the slide events, in the order sent.
std::vector<std::pair<std::string, int>> SlideEvents(Player& player) {
  std::vector<std::pair<std::string, int>> slides;
  const Json events = player.Do("events")["events"];
  for (const Json& record : events) {
    const std::string name = record.value("name", "");
    if (name.starts_with("Passive_Tuto_")) slides.emplace_back(name, record["properties"]["Touch_Count"]);
  }
  return slides;
}

void Turn(Player& player, std::string_view button) {
  player.Tap(button);
  player.Step(1.6f);
  player.ExpectFlawless();
}

TEST(SlideTutorialTest, ANewPlayerChoosesALanguageAndGoesStraightIntoTheFirstMatch) {
  Player player;
  player.WaitFor("Over13");
  player.Step(1);
  player.Tap("Over13");
  player.Tap("AcceptConsent");
  player.WaitForScene("Tutorial", 6);
  player.Step(1);
  player.ExpectFlawless();
  player.Tap("Language-de");
  player.WaitForText("Willkommen");
  EXPECT_EQ(Prefs(player)["TutoLang"], 1);
  player.ExpectFlawless();

  player.Step(1);
  player.Tap("Next");
  player.WaitForScene("singleplayerGame");
  EXPECT_EQ(Prefs(player)["FirstRun"], 1);
  EXPECT_EQ(Prefs(player)["TutoEnded"], 1);
  EXPECT_THAT(SlideEvents(player), testing::IsEmpty());

  player.Restart();
  player.WaitForScene("titlescreen", 6);
  player.WaitForText("SPIELEN");
  // The first match has not been finished, so the replay shows the short welcome again. Its button now
  // leads back to the menu.
  player.Step(1);
  player.Tap("Tutorials");
  player.Step(1);
  player.Tap("SoloTuto");
  player.WaitForText("Willkommen");
  player.Step(1);
  player.Tap("Next");
  player.WaitForScene("titlescreen");
}

TEST(SlideTutorialTest, TheReplayPagesBothWaysCountsTapsAndEndsInTheMenu) {
  Player player({.veteran = true});
  AnalyticsManager::Init();
  TitleState::Get().FromMenu = true;
  player.Do("open Tutorial");
  player.WaitFor("Next");
  player.Step(1);
  EXPECT_FALSE(player.CanTap("Back"));
  for (int tap = 0; tap < 2; ++tap) player.TapAt({270, 500});

  const Vec2 next = CentreOf(player.WaitFor("Next"));
  player.TapAt(next);
  player.TapAt(next);
  player.Step(1.6f);
  EXPECT_TRUE(player.Sees("Letters keep falling")) << "a press while the slide changes is dropped";
  EXPECT_FALSE(player.CanTap("Back")) << "no way back to the welcome";

  Turn(player, "Next");
  EXPECT_TRUE(player.Sees("Tap letters"));
  Turn(player, "Back");
  EXPECT_TRUE(player.Sees("Letters keep falling"));
  Turn(player, "Next");
  Turn(player, "Next");
  EXPECT_TRUE(player.Sees("Made a mistake?"));
  player.Tap("Done");
  player.WaitForScene("titlescreen");
  EXPECT_FALSE(TitleState::Get().FromMenu);

  using Slide = std::pair<std::string, int>;
  EXPECT_THAT(
      SlideEvents(player),
      testing::ElementsAre(Slide{"Passive_Tuto_0_Introduction", 2}, Slide{"Passive_Tuto_1_Tiles_Fall", 0},
                           Slide{"Passive_Tuto_0_Introduction", 0}, Slide{"Passive_Tuto_1_Tiles_Fall", 0},
                           Slide{"Passive_Tuto_2_Swipe", 0}, Slide{"Passive_Tuto_3_Misspell", 0}));
}

TEST(SlideTutorialTest, EverySlideFitsInEveryLanguage) {
  for (const char* size : {"540x960", "432x960"}) {
    for (const LanguageInfo& language : kLanguages) {
      SCOPED_TRACE(std::string(size) + " " + std::string(language.iso));
      Player player({.veteran = true, .locale = std::string(language.iso), .size = size});
      player.Do("open Tutorial");
      player.WaitFor("Next");
      player.Step(2);
      player.ExpectFlawless();
      for (int slide = 1; slide <= 3; ++slide) {
        player.Tap("Next");
        // Until the hand has made its mistake on the last.
        player.Step(slide == 3 ? 5 : 3);
        player.ExpectFlawless();
      }
    }
  }
}

TEST(SlideTutorialTest, MashingNeverStrandsASlide) {
  Player player({.veteran = true});
  player.Do("open Tutorial");
  player.WaitFor("Next");
  Random random(5);
  const char* controls[] = {"Next", "Back", "Back", "screen", "back"};
  for (int press = 0; press < 300 && player.Scene() == "Tutorial"; ++press) {
    const std::string_view pick = random.Pick(controls);
    if (pick == "back") {
      player.Back();
    } else if (pick == "screen") {
      player.TapAt({random.Float(0, 540), random.Float(0, 960)});
    } else if (const std::optional<Json> control = player.FindControl(pick)) {
      player.TapAt(CentreOf(*control));
    }
    player.Step(random.Float(0, 0.4f));
  }
  for (int presses = 0; presses < 5 && player.Scene() == "Tutorial"; ++presses) {
    player.Tap("Next");
    player.Step(1.5f);
  }
  player.WaitForScene("titlescreen");
}

}  // namespace
}  // namespace tavomi::test
