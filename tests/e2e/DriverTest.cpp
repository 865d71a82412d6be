/*
 * Checks the test driver itself: what a Player reports of the screen, how its touches reach
 * controls, which flaws it finds, and how it answers bad commands. Most tests work on a small
 * sampler scene built here, whose controls are each reachable or unreachable for a different
 * reason. The later tests drive the game itself, partly in a process of its own, to cover
 * quitting, shared time and restarts.
 */
#include <gmock/gmock.h>

#include "core/text/LangManager.h"
#include "e2e/Player.h"
#include "engine/base/Random.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Touchable.h"
#include "platform/CrashReporter.h"
#include "platform/base/Files.h"

namespace tavomi::test {
namespace {

using ::testing::HasSubstr;

Object& AddButton(Object& parent, const std::string& name, Vec2 position, const std::string& text) {
  Object& button = parent.AddChild(name, position, {400, 120});
  button.Add<RoundedRect>(kWhite, 30).blocksTouches = true;
  Label& label = button.Add<Label>(text, 50, kBlack);
  // The number and the tilt both come from Rng, so a tapped button makes the picture depend on the
  // seed. The handler holds the label by reference, which works because the label sits on the same
  // button that is clicked.
  button.Add<Touchable>().Click.Connect(button, [&label](const Pointer&) {
    label.text = "Rolled " + std::to_string(Rng().Int(0, 1'000'000));
    tween::Rotate(label.GetObject(), Rng().Float(-9, 9), 1);
  });
  return button;
}

void BuildSampler() {
  Object& canvas = Canvas::Create("Canvas");
  AddButton(canvas, "Roll", {0, 600}, "<b>Roll</b> it");
  AddButton(canvas, "Covered", {0, 400}, "");
  // The veil is only 100 wide on a button of 400, but it lies over the centre, and that is enough
  // for Tap to refuse "Covered".
  canvas.AddChild("Veil", {0, 400}, {100, 100}).Add<RoundedRect>().blocksTouches = true;
  AddButton(canvas, "Hidden", {0, 200}, "Hidden").SetActive(false);
  canvas.AddChild("Faded").Add<Label>("Faded").GetObject().alpha = 0;
  canvas.AddChild("Name", {0, 0}, {400, 100}).Add<TextField>(40);

  Object& list = canvas.AddChild("List", {0, -500}, {600, 400});
  Object& rows = list.AddChild("Rows", {}, {600, 1000});
  list.Add<ScrollView>().SetContent(rows);
  AddButton(rows, "Last", {0, -400}, "Last row");
}

void OpenSampler(Player& player) {
  Scenes::Get().Register(100, "Sampler", BuildSampler);
  player.Do("open Sampler");
}

TEST(DriverTest, LookTellsWhatCanBeReadAndReached) {
  Player player;
  OpenSampler(player);
  const Json look = player.Look();
  EXPECT_EQ(look["scene"], "Sampler");
  // Look answers in screen pixels with y downwards, at half the canvas units and with the canvas
  // centre at (270, 480). "Roll" at (0, 600), 400 by 120, is therefore 200 by 60 around (270,
  // 180), with its corner at (170, 150). Its text comes without the tags.
  EXPECT_EQ(look["controls"], Json::parse(R"([
    {"name": "Roll", "text": "Roll it", "rect": [170, 150, 200, 60]},
    {"name": "Name", "text": "", "rect": [170, 455, 200, 50]},
    {"name": "List", "text": "", "rect": [120, 630, 300, 200]}])"));
  EXPECT_EQ(look["texts"].size(), 1u);

  player.Tap("Roll it");
  player.WaitForText("Rolled");
  player.Fill("Name", "a name that is much too long for its field");
  EXPECT_TRUE(player.Sees("much too long"));
  player.Swipe({270, 800}, {270, 600});
  player.Tap("Last row");
  // The click handler replaces the caption, so its absence proves that the tap reached the row.
  EXPECT_FALSE(player.Sees("Last row"));
  player.ExpectFlawless();
  EXPECT_THROW(player.Tap("Covered"), std::runtime_error);
}

TEST(DriverTest, FindsFlaws) {
  Player player;
  OpenSampler(player);
  Object& canvas = Canvas::Create("Flawed");
  canvas.AddChild("Cramped", {}, {60, 60}).Add<Label>("Cramped");
  // The canvas is 1080 wide, so its right edge is at 540, and this label reaches from 340 to 740.
  canvas.AddChild("Edge", {540, 0}, {400, 60}).Add<Label>("On the edge");
  canvas.AddChild("Picture").Add<Image>(Sprite(std::string("no/picture")));
  GetText(std::string("NoKey"));
  crash::Notify("Broken");
  // ElementsAre fixes number and order too, so an additional flaw fails the test.
  EXPECT_THAT(player.Flaws(),
              ::testing::ElementsAre(HasSubstr("Cramped"), HasSubstr("On the edge"), HasSubstr("NoKey"),
                                     HasSubstr("no/picture"), HasSubstr("Broken")));
}

TEST(DriverTest, TheSameSeedAndInputGiveTheSameFrames) {
  const auto play = [](int seed) {
    Player player({.seed = seed});
    OpenSampler(player);
    player.Tap("Roll");
    player.Swipe({270, 800}, {270, 700}, 0.1f);
    player.Step(0.3f);
    player.Shot(player.DataDir() / "frame.png");
    return files::ReadText(player.DataDir() / "frame.png");
  };
  const std::string frame = play(7);
  // Compared inside EXPECT_TRUE, a mismatch does not print two whole PNG files, as EXPECT_EQ
  // would.
  EXPECT_TRUE(play(7) == frame);
  EXPECT_FALSE(play(8) == frame);
}

TEST(DriverTest, AnswersMistakesAndGoesOn) {
  Player player({.ownProcess = true});
  for (const char* mistake : {"", "dance", "step", "step -1", "step nan", "tap 1", "tap 1 2 3", "down 1 2 x",
                              "focus maybe", "look closer", "open Nowhere", "pref k 1.5", "pref k 9999999999",
                              "pref k {", "shot /no/such/folder.png", "\xff"}) {
    const Json answer = player.Try(mistake);
    EXPECT_EQ(answer["ok"], false) << mistake;
    EXPECT_NE(answer["error"], "") << mistake;
  }
  // The process must still run after the last mistake.
  player.Step(1);
}

TEST(DriverTest, AMatchAskedForOnceTheGameHasQuitIsRefused) {
  Player player({.veteran = true, .ownProcess = true});
  player.WaitFor("Play");
  player.Step(1.5f);
  player.Back();
  player.Step(0.5f);
  ASSERT_EQ(player.Look()["quit"], true);
  EXPECT_EQ(player.Try("match norepeat")["error"], "the match did not start");
  EXPECT_EQ(player.Try("look")["ok"], true);
}

TEST(DriverTest, PlayersShareTheirTimeAndKeepTheirDataOverARestart) {
  Player here, there({.ownProcess = true});
  here.PlayAlongside(there);
  here.Step(2);
  for (Player* player : {&here, &there}) {
    player->Do("pref Greeting \"good day\"");
    player->Restart(/*secondsAway=*/60);
    EXPECT_EQ(player->Do("prefs")["prefs"]["Greeting"], "good day");
    // Only `here` was stepped, yet both clocks are 2 + 60 = 62 s ahead: steps are shared, while
    // the time away at a restart counts for the restarted player alone.
    EXPECT_NEAR(player->Do("clock 0")["ahead"].get<double>(), 62, 0.1);
  }
}

}  // namespace
}  // namespace tavomi::test
