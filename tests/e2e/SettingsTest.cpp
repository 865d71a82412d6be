/*
 * Plays the settings screen end to end: a test starts a game through a Player, opens the screen
 * from the main menu by touch, works its controls, and reads the outcome back from the
 * preferences, the profile, the logged events, the sounds or the opened urls. Controls are tapped
 * by name, or at a stored point where the tap must land on whatever is there at that moment. Step
 * sets how much game time passes between touches, so many of the tests are about touches that come
 * before an animation has ended. Restart checks what has been saved.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/Language.h"
#include "e2e/Player.h"
#include "widgets/Theme.h"

namespace tavomi::test {
namespace {

Json Prefs(Player& player) { return player.Do("prefs")["prefs"]; }
Json Profile(Player& player) { return player.Do("profile")["profile"]; }
int Vibrations(Player& player) { return player.Do("vibrations")["vibrations"]; }

/// From the main menu, by touch.
void OpenSettings(Player& player) {
  player.WaitFor("Settings");
  player.Step(1);
  player.Tap("Settings");
  player.WaitForScene("settings");
  // The scene's name alone does not show that its controls are up; with the reset button found, a
  // caller can tap at once.
  player.WaitFor("ResetBtn");
}

int CountResets(Player& player, std::string_view action) {
  const Json events = player.Do("events")["events"];
  // The name is tested first, with a fallback for records that lack one. The record is const, and
  // operator[] on a const Json must not be given a missing key, so the properties are read only
  // from the event that has them.
  return static_cast<int>(std::ranges::count_if(events, [&](const Json& record) {
    return record.value("name", "") == "Reset_Data_Confirm_Panel" && record["properties"]["Action"] == action;
  }));
}

/// The middle of the carousel's page, between its arrows.
Vec2 PageCentre(Player& player) {
  // Half the sum of the two arrow centres: arrows at x 100 and 440 would give 270. Both arrows
  // must be on show, so the tile section has to be open first.
  return (CentreOf(player.WaitFor("ThemePrev")) + CentreOf(player.WaitFor("ThemeNext"))) / 2.f;
}

TEST(SettingsTest, TheThemeAndTheTileSetAreChosenByTouchAndRememberedAfterARestart) {
  Player player({.veteran = true});
  OpenSettings(player);
  player.Tap("themeButton");
  player.Tap("lightTheme");
  // No Step comes between the two choices, so the dark theme falls inside the ignored time and the
  // light one stands.
  player.Tap("darkTheme");
  EXPECT_EQ(Prefs(player)["themeMode"], 1) << "a second choice within 0.2 s is ignored";
  EXPECT_TRUE(Theme::IsLight());
  // Outlasts the 0.2 s in which a second choice is ignored, so that later touches count again.
  player.Step(0.3f);
  player.ExpectFlawless();

  // The theme closes, and the tile sets open a moment later.
  player.Tap("tilesButton");
  // The first tap turns 0 to 1 and the second is dropped. The previous arrow keeps a wait of its
  // own, so its tap right after still turns 1 back to 0.
  player.Tap("ThemeNext");
  player.Tap("ThemeNext");
  EXPECT_EQ(Prefs(player)["tilemode"], 1) << "an arrow waits for its own turn to end";
  player.Tap("ThemePrev");
  EXPECT_EQ(Prefs(player)["tilemode"], 0) << "but not for the other's";
  player.Step(0.5f);
  const Vec2 page = PageCentre(player);
  // A drag to the left asks for the next page. 25 pixels are too few to turn it, while the 120
  // below move the set from 0 to 1.
  player.Swipe(page, page + Vec2(-25, 0));
  player.Step(0.5f);
  EXPECT_EQ(Prefs(player)["tilemode"], 0) << "a short drag snaps back";
  player.Swipe(page, page + Vec2(-120, 0));
  player.Step(0.5f);
  EXPECT_EQ(Prefs(player)["tilemode"], 1) << "a long one turns the page, once";
  player.ExpectFlawless();

  player.Restart();
  // Read before the settings are opened, so the saved theme must have been applied by the start
  // itself and not by the screen.
  EXPECT_TRUE(Theme::IsLight());
  OpenSettings(player);
  EXPECT_EQ(Prefs(player)["themeMode"], 1);
  EXPECT_EQ(Prefs(player)["tilemode"], 1);
  player.ExpectFlawless();
}

/// The middle of the shown page's name, in pixels.
float PageNameX(Player& player, std::string_view name) {
  // Kept in a variable because the loop walks a reference into it; a temporary could be gone
  // before the first text is read.
  const Json look = player.Look();
  for (const Json& text : look["texts"]) {
    if (text["text"] == name) return CentreOf(text).x;
  }
  // Throwing fails the test by the page's name, where a made-up coordinate would only give a
  // puzzling distance.
  throw std::runtime_error("No page is called " + std::string(name));
}

TEST(SettingsTest, ATileModeOfNoSetTurnsNoPageAndADraggedPageSnapsBack) {
  Player player({.veteran = true});
  // Set before the screen opens, so the carousel has to be built from a value that matches no
  // page. It shows Paper, the page of mode 0, and must not write that back.
  player.Do("pref tilemode 5");
  OpenSettings(player);
  player.Tap("tilesButton");
  const Vec2 page = PageCentre(player);
  EXPECT_NEAR(PageNameX(player, "Paper"), page.x, 2);
  // Longer than the 120 pixels that turn a page in the test above, so it is the unknown mode and
  // not the distance that sends the page back.
  player.Swipe(page, page + Vec2(-150, 0));
  player.Tap("ThemePrev");
  player.Step(0.5f);
  EXPECT_EQ(Prefs(player)["tilemode"], 5);
  EXPECT_NEAR(PageNameX(player, "Paper"), page.x, 2);
  EXPECT_THAT(player.Do("sounds").dump(), testing::HasSubstr("settings/swipe"));
}

TEST(SettingsTest, ADragRefusedWhileItsArrowIsBusyLeavesTheChosenSetInTheMiddle) {
  Player player({.veteran = true});
  OpenSettings(player);
  player.Tap("tilesButton");
  player.Step(0.5f);
  const Vec2 page = PageCentre(player);
  // Dragged away again at once, while the next arrow's turn is still under way.
  player.Tap("ThemeNext");
  // On its own this drag would go on to the next page. As the arrow is still busy it is refused,
  // so the mode stays at the arrow's 1 and Wood, that mode's page, must come to rest in the
  // middle.
  player.Swipe(page, page + Vec2(-150, 0), 0.1f);
  player.Step(0.6f);
  EXPECT_EQ(Prefs(player)["tilemode"], 1);
  EXPECT_NEAR(PageNameX(player, "Wood"), page.x, 2);
  EXPECT_FALSE(player.Sees("Paper")) << "the page that left stays out of sight";
  player.ExpectFlawless();
}

TEST(SettingsTest, TheSwitchesKeepSoundMusicAndVibrationAndLeaveAnUnknownValueAlone) {
  Player player({.veteran = true});
  // A value that is neither on nor off. The tap on the music switch must leave the 7 as it is,
  // while the sound switch beside it still works.
  player.Do("pref musicMode 7");
  OpenSettings(player);
  player.Tap("audioButton");
  player.Tap("sfxText");
  player.Tap("musicText");
  EXPECT_EQ(Prefs(player)["sfxMode"], 0);
  EXPECT_EQ(Prefs(player)["musicMode"], 7);

  // The count runs from the start of the game, so the checks compare with this reading and not
  // with zero.
  const int buzzes = Vibrations(player);
  player.Tap("Vibrate");
  EXPECT_EQ(Prefs(player)["Vibrate"], 0);
  EXPECT_EQ(Vibrations(player), buzzes) << "turning it off does not buzz";
  player.Tap("Vibrate");
  EXPECT_EQ(Prefs(player)["Vibrate"], 1);
  EXPECT_EQ(Vibrations(player), buzzes + 1);
  // Leaves vibration off, so that the restart has a changed value to bring back.
  player.Tap("Vibrate");

  player.Restart();
  OpenSettings(player);
  player.Tap("audioButton");
  player.Tap("sfxText");
  // The tap flips the saved 0 to 1. Had the 0 been lost and sound come back on, the same tap would
  // have given 0.
  EXPECT_EQ(Prefs(player)["sfxMode"], 1);
  EXPECT_EQ(Prefs(player)["Vibrate"], 0);
  player.ExpectFlawless();
}

TEST(SettingsTest, OneSectionIsOpenAtATimeAndItsButtonClosesIt) {
  Player player({.veteran = true});
  OpenSettings(player);
  player.Tap("audioButton");
  player.WaitFor("sfxText");
  player.Tap("audioButton");
  player.Step(0.5f);
  EXPECT_FALSE(player.CanTap("sfxText"));

  // Switched to and closed again before the switch has opened it: it stays closed.
  player.Tap("privacyBtn");
  player.Step(0.5f);
  const Vec2 audio = CentreOf(player.WaitFor("audioButton"));
  player.TapAt(audio);
  player.TapAt(audio);
  player.TapAt(audio);
  player.Step(0.6f);
  // Neither the section asked for nor the one left by the switch may be open once the taps have
  // settled.
  EXPECT_FALSE(player.CanTap("sfxText"));
  EXPECT_FALSE(player.CanTap("externalStorageBtn"));

  player.Tap("privacyBtn");
  player.WaitFor("externalStorageBtn");
  player.Tap("accountsBtn");
  player.Step(0.5f);
  EXPECT_FALSE(player.CanTap("externalStorageBtn"));
  EXPECT_TRUE(player.Sees("Signing in keeps"));
  EXPECT_THAT(player.Do("sounds").dump(), testing::HasSubstr("settings/collapse"));
}

TEST(SettingsTest, AWipeKeepsPurchasesAndStaysAWipeWhenTheClosingIsInterrupted) {
  Player player({.veteran = true});
  player.Step(10);
  player.Do("set TotalScore 5000");
  player.Do("set OwnedBadges [19, 2000]");
  OpenSettings(player);
  player.Tap("ResetBtn");
  player.Tap("WipeDataBtn");
  // The back key and a tap elsewhere come while the popup is closing after the wipe. Neither may
  // turn the wipe into a dismissal, which the two event counts below check.
  player.Back();
  player.TapAt({270, 300});
  player.WaitForText("Done!");
  player.Step(3);
  EXPECT_FALSE(player.CanTap("WipeDataBtn"));
  EXPECT_EQ(Profile(player)["TotalScore"], 0);
  // The score falls from 5000 to 0, but the badges stay, as they are purchases.
  EXPECT_EQ(Profile(player)["OwnedBadges"], Json::parse("[19, 2000]"));
  EXPECT_EQ(CountResets(player, "Wipe_Data"), 1);
  EXPECT_EQ(CountResets(player, "Dismiss"), 0);

  player.Tap("ResetBtn");
  player.WaitForText("gone for good");
  player.Tap("KeepDataBtn");
  player.Step(0.45f);
  EXPECT_EQ(CountResets(player, "Dismiss"), 1) << "the closing ends as the popup has fallen";
  EXPECT_EQ(player.Scene(), "settings");
}

TEST(SettingsTest, TheTitleAndTheBackKeyCloseThePopupFirstAndThenLeave) {
  Player player({.veteran = true});
  OpenSettings(player);
  player.Tap("ResetBtn");
  player.WaitFor("WipeDataBtn");
  player.Back();
  // As long as the real exit below is given, so a press that closed the popup and also left would
  // be caught here.
  player.Step(2);
  EXPECT_EQ(player.Scene(), "settings");
  EXPECT_FALSE(player.CanTap("WipeDataBtn"));
  player.Back();
  player.WaitForScene("titlescreen", 2);

  OpenSettings(player);
  // The title takes a tap through the popup's dimmer.
  const Vec2 title = CentreOf(player.WaitFor("Title"));
  player.Tap("ResetBtn");
  player.WaitFor("WipeDataBtn");
  // The point was taken before the popup opened. This tap only closes the popup; it takes the next
  // one to leave.
  player.TapAt(title);
  player.Step(2);
  EXPECT_EQ(player.Scene(), "settings");
  player.Tap("Title");
  player.WaitForScene("titlescreen", 2);
}

TEST(SettingsTest, ThePopupOpenedWhileLeavingDoesNotHoldTheNextVisit) {
  Player player({.veteran = true});
  OpenSettings(player);
  const Vec2 reset = CentreOf(player.WaitFor("ResetBtn"));
  player.Tap("Title");
  // The exit has begun but the screen still takes touches, so the popup opens on a screen that is
  // about to go.
  player.TapAt(reset);
  player.WaitFor("WipeDataBtn", 0.5f);
  player.WaitForScene("titlescreen", 2);
  OpenSettings(player);
  // One tap must be enough. If the popup still counted as open from the last visit, the tap would
  // be spent on closing it and the scene would not change.
  player.Tap("Title");
  player.WaitForScene("titlescreen", 2);
  player.ExpectFlawless();
}

TEST(SettingsTest, RandomTapsAndBackPressesNeverLeaveTheScreenLockedOrAPanelStranded) {
  Player player({.veteran = true});
  // The fixed seed repeats the same touches from run to run, though another standard library may
  // spread the numbers differently.
  std::mt19937 random(7);
  const auto between = [&random](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  // The visits share one game, so a lock or a panel left behind by one shows up in the next.
  for (int visit = 0; visit < 6; ++visit) {
    OpenSettings(player);
    for (int touch = 0; touch < 80 && player.Scene() == "settings"; ++touch) {
      // About one touch in twelve is the back key. The taps start at y 130, leaving out the strip
      // above, and a visit ends early if one of them leaves the screen.
      if (between(0, 1) < 0.08f)
        player.Back();
      else
        player.TapAt({between(0, 540), between(130, 960)});
      player.Step(between(0, 0.3f));
    }
    // One press may close just one layer, such as the popup, so leaving gets up to four. The
    // consent panel is answered by its own button before the key is pressed.
    for (int press = 0; press < 4 && player.Scene() == "settings"; ++press) {
      player.Step(1);
      if (player.CanTap("RefuseConsent")) player.Tap("RefuseConsent");
      player.Back();
      player.Step(1.5f);
    }
    // An assertion that ends the test, because the next visit starts from the main menu.
    ASSERT_EQ(player.Scene(), "titlescreen") << "visit " << visit;
    player.WaitFor("Settings");
    player.Step(1.5f);
    player.ExpectFlawless();
  }
}

TEST(SettingsTest, TheDataPageOpensOrSaysThatThereIsNoConnection) {
  Player player({.veteran = true});
  player.Step(10);
  OpenSettings(player);
  player.Tap("privacyBtn");
  player.Tap("externalStorageBtn");
  player.Step(0.5f);
  EXPECT_THAT(player.Do("urls")["urls"].dump(), testing::HasSubstr("/privacy/my-data?device="));

  player.Do("reachable off");
  player.Tap("externalStorageBtn");
  player.Tap("DismissNoConnection");
  player.Step(1);
  EXPECT_FALSE(player.CanTap("DismissNoConnection"));
  // Still the one address from before: the tap without a connection opened nothing.
  EXPECT_EQ(player.Do("urls")["urls"].size(), 1);

  player.Tap("PrivacyConsentBtn");
  player.Tap("RefuseConsent");
  player.Step(0.5f);
  EXPECT_EQ(Prefs(player)["GdprConsent"], -1);
  player.ExpectFlawless();
}

TEST(SettingsTest, WithoutAPrivacyEntryOnlyTheDataPageIsOfferedInTheMiddle) {
  Player player({.veteran = true});
  player.Step(10);
  player.Do("pref PrivacyRequired 0");
  OpenSettings(player);
  player.Tap("privacyBtn");
  const Json storage = player.WaitFor("externalStorageBtn");
  EXPECT_FALSE(player.CanTap("PrivacyConsentBtn"));
  // 270 is half of a screen 540 pixels wide.
  EXPECT_NEAR(CentreOf(storage).x, 270, 2);
}

TEST(SettingsTest, EverySectionFitsInEveryLanguageInBothThemesAndOnTallScreens) {
  bool light = false;
  for (const char* size : {"540x960", "432x960"}) {
    for (const LanguageInfo& language : kLanguages) {
      SCOPED_TRACE(std::string(language.iso) + " " + size);
      Player player({.veteran = true, .locale = std::string(language.iso), .size = size});
      // The flag flips with each game and is not reset between the sizes. With an odd number of
      // languages, a language gets the light theme at one size and the dark at the other; with an
      // even number it would get the same theme twice.
      player.Do(std::string("pref themeMode ") + ((light = !light) ? "1" : "0"));
      OpenSettings(player);
      player.ExpectFlawless();
      for (const char* section : {"themeButton", "tilesButton", "audioButton", "accountsBtn", "privacyBtn"}) {
        player.Tap(section);
        // Lets the section finish opening, so that the check judges its resting layout.
        player.Step(0.6f);
        player.ExpectFlawless();
      }
      player.Tap("ResetBtn");
      player.Step(0.6f);
      player.ExpectFlawless();
    }
  }
}

}  // namespace
}  // namespace tavomi::test
