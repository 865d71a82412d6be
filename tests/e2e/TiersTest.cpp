/*
 * Checks how a player rises through the tiers: the first match with its guided hints, the rating
 * that passes a threshold, and the lesson that introduces a new trap. A Bot finds and plays words
 * on the live board, while the tests also set the rating, the tier and the seen traps directly, to
 * begin just below a rise. For the lower tiers the new tier is saved when the lesson's trap is
 * gone, so the tests compare the tier before and after it. Tests on the fixture end with a check
 * that nothing went wrong on screen.
 */
#include <gmock/gmock.h>

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "e2e/Bot.h"
#include "match/tutorials/Tutorials.h"

namespace tavomi::test {
namespace {

// Follows the pointer without a check, so a match must be on.
gameConstructor& Game() { return *gameConstructor::Current(); }
Progression& Progress() { return Data().progress; }

/// The names of the analytics events so far that contain `part`.
std::vector<std::string> Events(Player& player, std::string_view part) {
  // Keeps the order and the repeats, which the checks on the tutorial's steps rely on.
  std::vector<std::string> names;
  const Json events = player.Do("events")["events"];
  for (const Json& event : events) {
    const std::string name = event["name"];
    if (name.find(part) != name.npos) names.push_back(name);
  }
  return names;
}

/// Closes the trap's card, if the lesson shows one, and waits until the board can be played.
void AwaitLesson(Player& player) {
  player.WaitUntil(
      "the lesson's trap",
      [&] {
        // The card is closed from inside the condition, since it may appear at any point of the
        // wait or not at all.
        if (const auto close = player.FindControl("InfoCardClose")) player.TapAt(CentreOf(*close));
        return Game().state.CanType();
      },
      30);
  player.Step(0.5f);
}

/// Plays a word that holds the lesson's trap.
void PlayThrough(Bot& bot, std::string_view kind) {
  // Throws if no tile of that kind is on the board, so the lesson must have set its trap.
  const std::string vowel = bot.Tiles(kind).at(0)["letter"];
  const auto word =
      bot.FindWord([&](const std::string& w) { return w.size() <= 4 && w.find(vowel) != w.npos; });
  ASSERT_TRUE(word) << "no word with " << vowel;
  bot.Play(*word);
}

TEST(FirstMatchTest, ThreeWordsReachTierOneAndTheIceLessonCommitsIt) {
  Player player;
  Bot bot(player);
  AnalyticsManager::Init();
  player.Do("match classic");
  player.WaitForText("spell a word");
  // Long enough for letters to fall if they were allowed to; the board must keep its 24.
  player.Step(6);
  EXPECT_EQ(player.Look()["tiles"].size(), 24u) << "no letters fall";

  // Spelled but not sent, so the hint moves on to the swipe; erasing the word must bring the first
  // hint back.
  bot.Spell(*bot.FindWord());
  player.Step(0.3f);
  EXPECT_TRUE(player.Sees("Swipe"));
  EXPECT_FALSE(player.Sees("spell a word"));
  player.Tap("Erase");
  player.Step(0.3f);
  EXPECT_FALSE(player.Sees("Swipe"));
  EXPECT_TRUE(player.Sees("spell a word"));

  for (int words = 1; words <= 3; ++words) {
    EXPECT_TRUE(Game().state.OnSkillbarTuto);
    ASSERT_TRUE(bot.PlayAWord());
    player.Step(1.5f);
    // The third word reaches the tier, so the hint about the top may be gone by then.
    EXPECT_TRUE(words == 3 || player.Sees("reach the top"));
  }
  player.WaitForText("Novice");
  EXPECT_EQ(player.Look()["timeScale"], 1);
  AwaitLesson(player);
  player.WaitForText("ice in two words");
  player.ExpectFlawless();
  // The medal has been shown, but the tier is still open until the ice is broken.
  EXPECT_EQ(Progress().GetTier(), 0);

  const int score = bot.Score();
  const std::string vowel = bot.Tiles("ice").at(0)["letter"];
  // A word without the letter under the ice scores nothing during the lesson. It is the single
  // failed try in the last check.
  ASSERT_TRUE(bot.PlayAWord([&](const std::string& word) { return word.find(vowel) == word.npos; }));
  EXPECT_EQ(bot.Score(), score);
  // The first word through the ice cracks it and the second breaks it, which saves tier 1.
  PlayThrough(bot, "ice");
  PlayThrough(bot, "ice");
  EXPECT_EQ(Progress().GetTier(), 1);
  EXPECT_FALSE(player.Sees("ice in two words"));

  const std::size_t tiles = player.Look()["tiles"].size();
  player.WaitUntil("letters to fall", [&] { return player.Look()["tiles"].size() > tiles; });
  EXPECT_THAT(Events(player, "Interactive_Tuto"),
              testing::ElementsAre("Interactive_Tuto_0_Write_Instruction", "Interactive_Tuto_1_Correct_Word",
                                   "Interactive_Tuto_2_Swipe", "Interactive_Tuto_2_Swipe",
                                   "Interactive_Tuto_2_Swipe", "Interactive_Tuto_3_Lvl_Up",
                                   "Interactive_Tuto_4_Trap_Card_Dismiss", "Interactive_Tuto_5_Trap_Typed"));
  EXPECT_THAT(player.Do("events").dump(), testing::HasSubstr("\"Tries_No_Trap_On_Word\":1"));
}

class TiersTest : public testing::Test {
 protected:
  void StartOn(int tier, float skill = 0) {
    player.Step(0.1f);
    // The tier is written to the selection and to the scores of the current language, before the
    // match reads them.
    Progress().selectedTier = Data().CurLangScores().tier = tier;
    Progress().SetSkill(skill);
    player.Do("match classic");
  }
  /// As a player who has never met a trap.
  void RiseTo(int tier) {
    StartOn(tier - 1);
    Data().traps.FlushTrapSeenData();
    // One above the threshold, because reaching it exactly does not raise the tier.
    Progress().SetSkill(Progress().GetSkillToLvlUp() + 1);
    player.WaitUntil("the lesson", [] { return Game().state.onTrapTuto; });
  }
  void TearDown() override { player.ExpectFlawless(); }

  // The bot is built from the player, so the player must be declared first.
  Player player{{.veteran = true}};
  Bot bot{player};
};

TEST_F(TiersTest, PassingTheThresholdFreezesTheMatchForTheMedallionAndRestsTheRating) {
  StartOn(6, 648);
  player.Step(3);
  EXPECT_EQ(Progress().GetTier(), 6) << "the threshold itself is not enough";

  // Lifts the rating over the threshold without a word being played. The score shows 2, the whole
  // part of 2.8.
  Game().stats.KilledByBadges = 2.8f;
  player.WaitForText("Linguist");
  EXPECT_EQ(bot.Score(), 2);
  EXPECT_EQ(Progress().GetTier(), 7);
  EXPECT_EQ(player.Look()["timeScale"], 0);
  // The back key, losing and regaining the focus, and a tap on a tile all come while the match is
  // frozen. None may add a letter or leave the match stopped.
  player.Back();
  player.Do("focus off");
  player.Do("focus on");
  player.TapAt(CentreOf(bot.Tiles("plain").at(0)));
  player.Step(3.8f);
  EXPECT_EQ(player.Look()["word"], "");
  EXPECT_EQ(player.Look()["timeScale"], 1);
  EXPECT_TRUE(Game().state.CanPause);
  EXPECT_THAT(Events(player, "Level_Up"), testing::SizeIs(1));

  ASSERT_TRUE(bot.PlayAWord([](const std::string& word) { return word.size() == 3; }));
  // Read right after the word: the rating rests at 0 for a while and grows again within the next 3
  // seconds.
  EXPECT_EQ(Progress().GetSkill(), 0);
  player.Step(3);
  EXPECT_GT(Progress().GetSkill(), 0);
}

TEST_F(TiersTest, TheLastTierIsCappedAndAPinnedTierStandsStill) {
  StartOn(kMaxTier, 5000);
  player.Step(3);
  // The 5000 set at the start is cut down to the cap of the last tier.
  EXPECT_EQ(Progress().GetSkill(), 3440);
  EXPECT_EQ(player.Look()["timeScale"], 1);

  // A rating of 400 is enough to bring on the stone lesson from tier 1 in the last test; with the
  // tier pinned, neither number may move.
  Progress().lockTierChange = true;
  StartOn(1, 400);
  bot.PlayAWord();
  player.Step(3);
  EXPECT_EQ(Progress().GetSkill(), 400);
  EXPECT_EQ(Progress().GetTier(), 1);
}

TEST_F(TiersTest, EachTrapHasItsLessonAndEachTierIsCommittedOnce) {
  const std::pair<int, std::string> lessons[] = {
      {2, "stone"}, {3, "ghost"}, {4, "spy"}, {5, "magnet"}, {6, "bomb"}};
  for (const auto& [tier, kind] : lessons) {
    SCOPED_TRACE(kind);
    RiseTo(tier);
    // A trap of the old board dies while the lesson is setting up.
    player.Do("drop spy 1 a");
    // Its death must not be taken for the end of the lesson, which still has to place exactly one
    // trap of its own.
    for (touchController* tile : Game().TilesC.ActiveTiles()) {
      if (tile->props.IsSpy) tile->KillTile(KillReason::Shot);
    }
    AwaitLesson(player);
    ASSERT_EQ(bot.Tiles(kind).size(), 1u);
    EXPECT_EQ(Game().hud.Blob.IsOn(), tier <= 4);
    // Up to tier 4 the tier waits for the lesson: stone still reads 1 here and 2 at the end.
    // Magnet and bomb read 5 and 6 already.
    EXPECT_EQ(Progress().GetTier(), tier <= 4 ? tier - 1 : tier);

    // The ghost goes into a word first. The loop then taps whatever trap of the kind is left, and
    // is skipped from tier 5, where the trap may stay.
    if (kind == "ghost") PlayThrough(bot, kind);
    while (tier <= 4 && !bot.Tiles(kind).empty()) player.TapAt(CentreOf(bot.Tiles(kind).at(0)));
    player.Step(1);
    EXPECT_EQ(Progress().GetTier(), tier);
    EXPECT_FALSE(Game().state.onTrapTuto);
    EXPECT_FALSE(Game().hud.Blob.IsOn());
    EXPECT_TRUE(Game().state.CanPause && !Game().state.Paused && Game().spawner.IsArmed());
  }
}

TEST_F(TiersTest, ALessonWaitsForItsCardAndAMatchThatEndsInItLeavesTheTierOpen) {
  RiseTo(2);
  TrapLesson& lesson = Game().GetObject().Get<Tutorials>()->trapLesson;
  std::optional<TrapType> card;
  // Takes the place of the game's own card, so the lesson's request is recorded and nothing on
  // screen can dismiss it.
  lesson.ShowTutoTrapInfoPanel = {lesson, [&](TrapType trap) { card = trap; }};
  player.Step(12);
  EXPECT_EQ(card, TrapType::Big);
  EXPECT_TRUE(bot.Tiles("stone").empty());
  lesson.TrapTutoInfoPanelDismissed();
  player.Step(1);
  EXPECT_EQ(bot.Tiles("stone").size(), 1u);

  // The stone is on the board but not dealt with, so the tier stays at 1 and the next match must
  // start the lesson again.
  Game().ending.HandleGameOver();
  player.Step(4);
  EXPECT_FALSE(Game().hud.Blob.IsOn());
  EXPECT_EQ(Progress().GetTier(), 1);
  player.Do("match classic");
  player.WaitUntil(
      "the lesson again", [] { return Game().state.onTrapTuto; }, 2);
}

TEST_F(TiersTest, TheBadgeHintHoldsTheBoardUntilItIsTouchedAndDoesNotStandInALessonsWay) {
  StartOn(1);
  Game().state.WillShowBadgeTutoPop = true;
  Game().tutorial->ShowTutoBadgeBlob();
  player.Step(0.5f);
  EXPECT_TRUE(player.Sees("your badge"));
  // One point for both taps: the first closes the hint without adding a letter, and the second
  // then lays the tile.
  const Vec2 tile = CentreOf(bot.Tiles("plain").at(0));
  player.TapAt(tile);
  player.Step(0.5f);
  EXPECT_EQ(player.Look()["word"], "");
  EXPECT_FALSE(player.Sees("your badge"));
  player.TapAt(tile);
  EXPECT_NE(player.Look()["word"], "");

  // The stone counts as unseen again, so the lesson is due although the badge hint came earlier in
  // the match.
  Data().traps.FlushTrapSeenData();
  Progress().SetSkill(400);
  player.Step(2);
  AwaitLesson(player);
  EXPECT_EQ(bot.Tiles("stone").size(), 1u);
}

}  // namespace
}  // namespace tavomi::test
