/*
 * Drives the main menu through a simulated Player, which presses controls by name, and checks the
 * scene, the controls on screen and global state such as MatchMode and Data(). The tests build
 * their own players, so no screen carries over from one test to the next. Simulated time passes in
 * Step and in the waiting calls built on it, so how long a test steps before a check is part of
 * what it checks. A press usually needs the last move to have finished, which Press and GoBack see
 * to; the two mashing tests leave that out on purpose.
 */
#include <gmock/gmock.h>

#include "core/MatchMode.h"
#include "core/profile/DataControl.h"
#include "e2e/Player.h"
#include "engine/base/Random.h"
#include "engine/draw/Canvas.h"
#include "menus/main/DailyButton.h"
#include "menus/panels/ChompLoading.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

/// Waits until the control stands and the menu takes presses again.
void Press(Player& player, std::string_view control) {
  player.WaitFor(control);
  player.Step(1);
  player.Tap(control);
}

// The pause comes before the key, not after it, so a caller that needs the result to have settled
// must wait for a control itself.
void GoBack(Player& player) {
  player.Step(1.5f);
  player.Back();
}

TEST(MainMenuTest, StartsEveryKindOfSoloMatchAndComesBackToTheChallenges) {
  const struct {
    // A null section means that none is pressed: coming back from a challenge finds the Challenges
    // section still open, so the next button is already there. After Solo and Zen the sections
    // themselves must be on screen again.
    const char *section, *button;
    GameModeKind kind;
    ChallengeType challenge;
  } cases[] = {{"Play", "Solo", GameModeKind::Classic, ChallengeType::None},
               {"Play", "Zen", GameModeKind::Zen, ChallengeType::None},
               {"Challenges", "TavomiSays", GameModeKind::Zen, ChallengeType::TavomiSays},
               {nullptr, "Dictation", GameModeKind::Zen, ChallengeType::TavomiSaysOnlyWords},
               {nullptr, "WordList", GameModeKind::Zen, ChallengeType::WordList},
               {nullptr, "NoRepeat", GameModeKind::Zen, ChallengeType::NoRepeatFixedLetters},
               {nullptr, "BombChallenge", GameModeKind::Zen, ChallengeType::BombChallenge}};
  Player player({.veteran = true});
  for (const auto& c : cases) {
    if (c.section) Press(player, c.section);
    Press(player, c.button);
    // Together with the wait below this brackets the tip: the menu is still the scene 3 s after
    // the press, and the match must be there within the next 1.5 s.
    player.Step(3);
    EXPECT_EQ(player.Scene(), "titlescreen") << "the tip stays long enough to be read";
    player.WaitForScene("singleplayerGame", 1.5f);
    EXPECT_EQ(MatchMode::Current().GameMode, c.kind) << c.button;
    EXPECT_EQ(MatchMode::Current().curChallengeType, c.challenge) << c.button;
    EXPECT_FALSE(player.CanTap("Title"));
    player.Do("open titlescreen");
  }
}

TEST(MainMenuTest, EachPageGoesBackToTheMenuOnceItsExitHasPlayed) {
  // Each page comes with the seconds its exit takes. For 0.6 the page must still be the scene
  // after 0.55 s and the title screen must have replaced it after 0.65 s.
  const std::pair<const char*, float> pages[] = {
      {"scores", 0.6f}, {"multiplayerSelect", 0.6f}, {"settings", 0.9f}, {"Store", 0.5f}};
  Player player({.veteran = true});
  for (const auto& [page, seconds] : pages) {
    SCOPED_TRACE(page);
    player.Do(fmt::format("open {}", page));
    player.Step(2);
    player.Tap("Title");
    player.Step(seconds - 0.05f);
    EXPECT_EQ(player.Scene(), page);
    player.Step(0.1f);
    EXPECT_EQ(player.Scene(), "titlescreen");
    // Lets the title screen settle before the next page is opened from it.
    player.Step(1);
  }
}

// The way down is Tutorials, then TrapsTuto. The first title press leads back to the section with
// VsTuto, and the key from there to the main section. The second title press has no section left
// to leave, so the last key quits.
TEST(MainMenuTest, TheTitleAndTheBackKeyGoBackOneSectionAndTheKeyFinallyQuits) {
  Player player({.veteran = true});
  Press(player, "Tutorials");
  Press(player, "TrapsTuto");
  player.WaitFor("BombTuto");
  Press(player, "Title");
  player.WaitFor("VsTuto");
  GoBack(player);
  Press(player, "Title");
  GoBack(player);
  EXPECT_EQ(player.Look()["quit"], true);
}

TEST(MainMenuTest, EverySectionFitsAndALanguageChosenInTheMenuIsRemembered) {
  for (const char* size : {"540x960", "540x1200"}) {
    Player player({.veteran = true, .size = size});
    for (const char* language : {"Español", "Русский", "Português", "Français", "Italiano", "Deutsch"}) {
      Press(player, "Language");
      Press(player, language);
      player.Step(3);
      // Only the first way spells out its type. The element type of the whole list is deduced from
      // it, and the bare lists after it are converted to the same vector.
      for (const std::vector<const char*>& way : {std::vector{"Play", "ZenInfo"},
                                                  {"Challenges", "WordListInfo"},
                                                  {"Tutorials", "TrapsTuto"},
                                                  {"About"}}) {
        for (const char* control : way) {
          Press(player, control);
          player.Step(1.5f);
          // Checked after each press, because overflowing texts are found only among the labels on
          // screen at that moment.
          player.ExpectFlawless();
        }
        // One step back for each control pressed, so Play with ZenInfo takes two. With fewer, the
        // next way or the next language would not start from the main section.
        for (std::size_t i = 0; i < way.size(); ++i) GoBack(player);
      }
    }
    // Deutsch is the last language chosen in the loop, so the reopened menu has to show its German
    // text.
    player.Restart();
    player.WaitForText("SPIELEN");
  }
}

TEST(MainMenuTest, EveryTipHasItsPictureAndFitsInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    Player player({.veteran = true, .locale = std::string(language.iso)});
    player.WaitFor("Language");
    // Tips are numbered from 1, and kTips itself is a valid one.
    for (int tip = 1; tip <= ChompLoading::kTips; ++tip) {
      Object& screen = Canvas::Create("Tip");
      screen.Add<ChompLoading>(tip);
      player.Step(0.7f);
      player.ExpectFlawless();
      // Without this the tips would pile up, and a flaw of one would be reported again with those
      // after it.
      screen.Destroy();
    }
  }
}

TEST(MainMenuTest, OnlyAReachedTierCanBePlayedOrPinned) {
  Player player({.veteran = true});
  // The tier is set first and the game then reopened, so the menu is built with tier 2 already
  // reached.
  player.Do("set Tier 2");
  player.Restart();
  Press(player, "Play");
  // A reference and not a copy, so each check below reads what the latest tap has left.
  const Progression& progress = Data().progress;

  // Goes from tier 2 to 3, which is not reached: the pin does nothing, and the selection stays at
  // 2.
  Press(player, "TierUp");
  player.Tap("PinTier");
  EXPECT_EQ(progress.selectedTier, 2);
  EXPECT_FALSE(progress.lockTierChange);

  // Back on tier 2 the pin holds. The next step down selects tier 1 and also releases the pin.
  player.Tap("TierDown");
  player.Tap("PinTier");
  EXPECT_TRUE(progress.lockTierChange);
  player.Tap("TierDown");
  EXPECT_EQ(progress.selectedTier, 1);
  EXPECT_FALSE(progress.lockTierChange);
  player.Tap("TierDown");
  EXPECT_EQ(progress.selectedTier, 2) << "round from the first tier to the last, which is not reached";
}

TEST(MainMenuTest, UnderThirteenThereIsNoVersus) {
  Player player({.veteran = true});
  player.Do("pref UserOver13 -1");
  player.WaitFor("Store");
  EXPECT_FALSE(player.CanTap("Versus"));
  // Index 1 of a rect is its y, so this says that Store stands in the same row as Challenges when
  // Versus is gone.
  EXPECT_EQ(player.WaitFor("Store")["rect"][1], player.WaitFor("Challenges")["rect"][1]);
}

TEST(MainMenuTest, TheDailyButtonSlidesInAndCountsDownToTheNextDay) {
  // The last day of a year depends on its length: 2026 ends with day 365, while 2028 is a leap
  // year and still has day 366.
  EXPECT_EQ((RewardDay{2026, 365}.Next()), (RewardDay{2027, 1}));
  EXPECT_EQ((RewardDay{2028, 365}.Next()), (RewardDay{2028, 366}));

  ServerProcess server;
  Player player({.veteran = true, .server = server.Url()});
  player.WaitFor("Language");
  EXPECT_FALSE(player.CanTap("DailyReward")) << "a new player has none yet";

  player.Do("open titlescreen");
  player.Step(3);
  // The colon belongs to the countdown; the gift's own text may not show before the next day.
  EXPECT_TRUE(player.Sees(":") && !player.Sees("Daily gift"));

  // The clock jumps while the game is in the background, and the button must show the gift on
  // return without the scene being opened again. 172800 seconds are two days, so a day has begun
  // whatever the hour at the start.
  player.Do("background on");
  player.Do("clock 172800");
  player.Do("background off");
  player.WaitFor("Daily gift");
}

TEST(MainMenuTest, TheSocialLinksCoverTheMenuUntilATapBesideThemOrTheBackKey) {
  Player player({.veteran = true});
  Press(player, "Social");
  player.WaitFor("GameSocialPage");
  EXPECT_FALSE(player.CanTap("Scores")) << "the links lie over the small buttons";
  player.Tap("GameSocialPage");
  EXPECT_EQ(player.Do("urls")["urls"].size(), 1u);

  // A point beside the links: the tap closes them, and the small buttons underneath can be reached
  // again.
  player.TapAt({400, 300});
  player.WaitFor("Scores");
  EXPECT_FALSE(player.CanTap("GameSocialPage"));

  Press(player, "Social");
  player.WaitFor("GameSocialPage");
  GoBack(player);
  player.WaitFor("Scores");
  EXPECT_FALSE(player.Look().value("quit", false)) << "the key closes the links first";
  Press(player, "Play");
  player.WaitFor("Zen");
}

TEST(MainMenuTest, MashingNeverLeavesItLocked) {
  Player player({.veteran = true});
  // A fixed seed repeats the same presses in each run, so a failure can be reproduced.
  Random random(7);
  const char* controls[] = {"Play",          "Challenges", "Tutorials", "TrapsTuto", "About",
                            "CloseAbout",    "Language",   "Social",    "Title",     "ZenInfo",
                            "DictationInfo", "InfoOk",     "TierCoin",  "IceTuto"};
  player.WaitFor("Play");
  for (int press = 0; press < 600; ++press) {
    // Takes the control wherever it is at this moment, even in the middle of a move. Waiting for
    // it to stand would take away the overlapping presses this test is about. A control that is
    // not there is skipped and costs no time.
    const std::optional<Json> control = player.FindControl(random.Pick(controls));
    if (control) player.TapAt(CentreOf(*control));
    if (control) player.Step(random.Float(0, 0.3f));
    // On the main section the key would quit.
    if (press % 20 == 0) player.Step(1.2f);
    // Every twentieth press goes back one step, so the mashing does not stay in one deep section.
    if (press % 20 == 0 && !player.CanTap("Play")) player.Back();
  }

  player.Step(2);
  // Sections lie inside each other, so getting home may take several keys. Four are the limit; if
  // Play is still out of reach then, the press below fails with a description of the screen.
  for (int presses = 0; presses < 4 && !player.CanTap("Play"); ++presses) {
    player.Back();
    player.Step(2);
  }
  Press(player, "Play");
  player.WaitFor("Zen");
}

// The key quits from the main section, and the game is opened again.
TEST(MainMenuTest, MashingWithTheBackKeyNeverStrandsAPanel) {
  Player player({.veteran = true});
  Random random(11);
  // The key stands in three of the twenty entries, which makes it come up more often than a single
  // control.
  const char* controls[] = {"Play",
                            "Challenges",
                            "Tutorials",
                            "TrapsTuto",
                            "About",
                            "CloseAbout",
                            "Language",
                            "Français",
                            "English",
                            "Social",
                            "Title",
                            "ZenInfo",
                            "BombChallengeInfo",
                            "InfoOk",
                            "TierUp",
                            "PinTier",
                            "BigTuto",
                            "back",
                            "back",
                            "back"};
  player.WaitFor("Play");
  int quits = 0;
  for (int press = 0; press < 500; ++press) {
    const char* pick = random.Pick(controls);
    // Compared as a string_view, since == on two char pointers would compare addresses.
    if (std::string_view(pick) == "back") {
      player.Back();
    } else if (const std::optional<Json> control = player.FindControl(pick)) {
      player.TapAt(CentreOf(*control));
    }
    player.Step(random.Float(0, 0.5f));
    if (player.Look().value("quit", false)) {
      ++quits;
      player.Restart();
      player.WaitFor("Play");
    }
  }
  // Proves that the run did quit and reopen the game at least once; otherwise the test would pass
  // without trying that path.
  EXPECT_GT(quits, 0);

  player.Step(3);
  for (int presses = 0; presses < 4 && !player.CanTap("Play"); ++presses) {
    player.Back();
    player.Step(2);
  }
  ASSERT_EQ(player.Scene(), "titlescreen");
  Press(player, "Play");
  player.WaitFor("Zen");
  player.ExpectFlawless();
}

}  // namespace
}  // namespace tavomi::test
