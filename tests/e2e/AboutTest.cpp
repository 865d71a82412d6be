#include <gmock/gmock.h>

#include "core/Language.h"
#include "e2e/Player.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi::test {
namespace {

/// From the main menu, by touch: the about text, and its credits button.
void OpenCredits(Player& player) {
  player.WaitFor("About");
  player.Step(1);
  player.Tap("About");
  player.Tap("Credits");
  player.WaitForScene("about");
  player.WaitFor("Back");
  player.Step(AndroidBackBtn::kSettleSeconds);
}

/// The credits' rectangle on screen.
Json CreditsRect(Player& player) {
  const Json look = player.Look();
  for (const Json& text : look["texts"]) {
    if (text["text"].get<std::string>().starts_with("Tavomi stands")) return text["rect"];
  }
  throw std::runtime_error("The credits are not on screen");
}
float CreditsTop(Player& player) { return CreditsRect(player)[1]; }

int Clicks(Player& player) {
  const Json sounds = player.Do("sounds")["sounds"];
  return static_cast<int>(std::ranges::count(sounds, Json("ui/click")));
}

/// Moves the finger by that many pixels over a second and lets go without moving.
void SlowDrag(Player& player, Vec2 from, float dy, float after = 1) {
  player.Down(from);
  for (int frame = 1; frame <= 30; ++frame) player.Move(from + Vec2(0, dy * static_cast<float>(frame) / 30));
  player.Step(0.2f);
  player.Up(from + Vec2(0, dy));
  player.Step(after);
}

TEST(AboutTest, TheCreditsScrollByDragAndFlingAndSpringBackFromTheirEnds) {
  Player player({.veteran = true});
  OpenCredits(player);
  EXPECT_FALSE(player.CanTap("Title")) << "the credits take the whole screen";
  const Vec2 middle{270, 480};
  const float start = CreditsTop(player);

  SlowDrag(player, middle, -100);
  EXPECT_NEAR(CreditsTop(player), start - 100, 1) << "a drag let go still stays";
  player.Swipe(middle, middle + Vec2(0, -60), 0.1f);
  player.Step(1);
  const float flung = CreditsTop(player);
  EXPECT_LT(flung, start - 100 - 60 - 50) << "a fling goes on";

  // A touch stops a fling where it is.
  player.Swipe(middle, middle + Vec2(0, -60), 0.1f);
  player.Step(0.05f);
  player.Down(middle);
  player.Step(0.1f);
  const float caught = CreditsTop(player);
  player.Step(0.5f);
  EXPECT_EQ(CreditsTop(player), caught);
  player.Up(middle);

  // Far beyond the end it stops with the last line in sight.
  for (int i = 0; i < 20; ++i) {
    player.Swipe(middle + Vec2(0, 300), middle + Vec2(0, -300), 0.1f);
    player.Step(0.6f);
  }
  const Json rect = CreditsRect(player);
  const float bottom = rect[1].get<float>() + rect[3].get<float>();
  const float back = player.WaitFor("Back")["rect"][1];
  EXPECT_LT(bottom, back);
  EXPECT_GT(bottom, back - 150) << "and no further";
  player.ExpectFlawless();

  // Pulled below its start, it springs back, and ignores drags for a moment.
  for (int i = 0; i < 20; ++i) {
    player.Swipe(middle + Vec2(0, -300), middle + Vec2(0, 300), 0.1f);
    player.Step(0.6f);
  }
  EXPECT_NEAR(CreditsTop(player), start, 1);
  SlowDrag(player, middle, 100, 0.05f);
  player.Swipe(middle, middle + Vec2(0, -100), 0.1f);
  player.Step(0.3f);
  EXPECT_NEAR(CreditsTop(player), start, 1) << "locked";
  player.Step(0.5f);
  SlowDrag(player, middle, -100);
  EXPECT_NEAR(CreditsTop(player), start - 100, 1);
}

TEST(AboutTest, TheButtonAndTheBackKeyLeadBackToTheMainMenuWithItsTitle) {
  Player player({.veteran = true});
  for (const bool byKey : {true, false}) {
    OpenCredits(player);
    const int clicks = Clicks(player);
    byKey ? player.Back() : player.Tap("Back");
    player.Step(0.3f);
    EXPECT_EQ(player.Scene(), "about") << "it fades first";
    player.WaitForScene("titlescreen", 1);
    EXPECT_EQ(Clicks(player), clicks + (byKey ? 0 : 1)) << "only the button clicks";
    player.WaitFor("Title");
  }
}

TEST(AboutTest, TheCreditsFitInEveryLanguageAndOnTallScreens) {
  for (const char* size : {"540x960", "432x960"}) {
    for (const LanguageInfo& language : kLanguages) {
      Player player({.veteran = true, .locale = std::string(language.iso), .size = size});
      OpenCredits(player);
      player.ExpectFlawless();
    }
  }
}

}  // namespace
}  // namespace tavomi::test
