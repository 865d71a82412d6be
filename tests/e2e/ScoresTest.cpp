/*
 * Fills a profile with known values, opens the scores screen and compares its labels with them.
 * Totals are looked up row by row, while the carousel and the best words are followed over game
 * time because they change by themselves. Values are set through the driver before the screen
 * opens, except for the last step of the language test, which writes to the profile directly and
 * then opens the screen anew.
 */
#include <gmock/gmock.h>

#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Player.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "menus/scores/ScoreFigures.h"
#include "menus/scores/ScoresHandler.h"

namespace tavomi::test {
namespace {

/// The scores screen of a player with a profile in which every total differs.
class ScoresTest : public testing::Test {
 protected:
  void Open() {
    player.Step(6);
    player.Tap("Scores");
    player.Step(1);
  }

  // Throws when no scores screen is open, because `at(0)` checks its range.
  static ScoresHandler& Screen() { return *World::Get().FindAll<ScoresHandler>().at(0); }

  /// The value on the row that this caption names.
  static std::string ValueOf(Object& group, const char* captionKey) {
    const Object* row = group.Child(captionKey);
    if (!row) throw std::runtime_error(std::string("No row ") + captionKey);
    std::string value;
    // A row holds its caption and its value as labels. The loop overwrites the text each time, so
    // the last label wins.
    for (const Label* label : row->FindAll<Label>()) value = label->text;
    return value;
  }

  /// The best-word labels by kind, as they read now.
  static std::map<int, std::string> BestWords() {
    // Kind 1 is the word of the last match and kind 2 the best word, as the tests below fill them.
    std::map<int, std::string> shown;
    for (const BestValRotation* label : World::Get().FindAll<BestValRotation>())
      shown[label->BestType] = label->MyTxt.text;
    return shown;
  }

  Player player{{.veteran = true}};
};

TEST_F(ScoresTest, EachCaptionShowsTheTotalThatItNames) {
  // No two values are equal, so a caption wired to the wrong total cannot pass by chance.
  const std::pair<const char*, int> totals[] = {
      {"TsTiles", 11},  {"TsTraps", 12}, {"TsWords", 13}, {"BestScore", 1414}, {"LastScore", 1313},
      {"TmScoreB", 21}, {"TmTraps", 22}, {"TmBetB", 23},  {"Crowns", 24},      {"TmLost", 25}};
  for (const auto& [member, value] : totals) player.Do(fmt::format("set {} {}", member, value));
  Open();
  ScoresHandler& screen = Screen();
  const struct {
    Object& group;
    const char* caption;
    const char* value;
  } rows[] = {
      {screen.SoloGroup, "ScoresTilesCleared", "11"}, {screen.SoloGroup, "ScoresTrapsDestroyed", "12"},
      {screen.SoloGroup, "ScoresWordsFound", "13"},   {screen.SoloGroup, "ScoresBestScore", "1414"},
      {screen.VersusGroup, "ScoresVsCoins", "21"},    {screen.VersusGroup, "ScoresVsTrapsSent", "22"},
      {screen.VersusGroup, "ScoresVsNetBets", "23"},  {screen.VersusGroup, "ScoresVsWins", "24"},
      {screen.VersusGroup, "ScoresVsLosses", "25"}};
  for (const auto& [group, caption, value] : rows) EXPECT_EQ(ValueOf(group, caption), value) << caption;
  Object& carousel = *screen.SoloGroup.Child("ScoreCarousel");
  // The carousel groups thousands with a no-break space, while the plain row above shows 1414
  // without one.
  EXPECT_EQ(ValueOf(carousel, "LastLocalScore"), "1\u00a0313");
  EXPECT_EQ(ValueOf(carousel, "BestLocalScore"), "1\u00a0414");
  EXPECT_FALSE(player.CanTap("LeaderboardBtn")) << "without the game services there is no board";
  EXPECT_FALSE(player.CanTap("AchievementsBtn"));

  player.Tap("VersusTab");
  player.Step(0.5f);
  EXPECT_TRUE(player.Sees(GetText("ScoresVsNetBets")));
  EXPECT_FALSE(player.Sees(GetText("ScoresTilesCleared")));
  player.ExpectFlawless();
}

TEST_F(ScoresTest, TheScoreCarouselShowsTheBestAtFirstAndThenTakesTurns) {
  Open();
  const ScoresSmallCarousel& carousel = *World::Get().FindAll<ScoresSmallCarousel>().at(0);
  // An item is in place when its y is 0. While neither is, the result is 0 and the loop below
  // skips the sample.
  const auto shown = [&] {
    return carousel.Obj2.position.y == 0 ? 2 : carousel.Obj1.position.y == 0 ? 1 : 0;
  };
  // When each item has come in, from the best score's first arrival on.
  std::vector<std::pair<int, float>> arrivals;
  int last = 0;
  for (float t = 0; t < 20.5f; t += 0.05f) {
    // Counts an arrival only when the item differs from the last one seen, and remembers it in the
    // same expression.
    if (const int now = shown(); now != 0 && now != last) arrivals.emplace_back(last = now, t);
    player.Step(0.05f);
  }
  ASSERT_EQ(arrivals.size(), 5u);
  EXPECT_EQ(arrivals[0].first, 2);
  // An upper bound only, as part of the first stay may have passed while the screen was opening.
  EXPECT_LE(arrivals[1].second - arrivals[0].second, 2.05f) << "the best score shows 2 s at first";
  // Times from one arrival to the next, starting with the second arrival. With the first 2 seconds
  // they add up to 19.5, which fits the 20.5 seconds sampled.
  const float stays[] = {8, 1.5f, 8};
  for (std::size_t i = 1; i < arrivals.size(); ++i) {
    EXPECT_EQ(arrivals[i].first, i % 2 ? 1 : 2);
    if (i > 1) {
      // Both arrivals are seen up to one 0.05 s sample late, so a gap can be off by about 0.1.
      EXPECT_NEAR(arrivals[i].second - arrivals[i - 1].second, stays[i - 2], 0.11f) << i;
    }
  }
}

TEST_F(ScoresTest, BestWordsTurnIntoTheirPointsAndBackInEveryLanguage) {
  player.Do(R"(set BsBestTxt "zebra")");
  player.Do("set BsBest 77");
  Open();
  EXPECT_EQ(BestWords()[1], "-");
  EXPECT_EQ(BestWords()[2], "zebra");
  // Long enough for the labels to turn from words to points. Another three seconds turn them back.
  player.Step(3.3f);
  EXPECT_EQ(BestWords()[1], "0") << "a word never made is worth 0";
  EXPECT_EQ(BestWords()[2], "77");
  player.Step(3);
  EXPECT_EQ(BestWords()[2], "zebra");

  // A language that has never been played has no words and no points, although choosing it made its record.
  player.Do("pref lang 5");
  player.Restart();
  Open();
  ASSERT_NE(Data().profile.FindScores(LangCode::German), nullptr);
  EXPECT_EQ(BestWords()[2], "-");
  player.Step(3.3f);
  EXPECT_EQ(BestWords()[2], "") << "no points of another language";
  player.ExpectFlawless();

  // Once it holds a match, its labels read as the English ones do.
  Data().CurLangScores().lastSolo = {.tiles = 4, .words = 1, .score = 40, .bestWord = {"haus", 40}};
  player.Do("open scores");
  player.Step(1);
  EXPECT_EQ(BestWords()[1], "haus");
  player.Step(3.3f);
  EXPECT_EQ(BestWords()[1], "40");
  // The best word is still missing, but the language now has a match, so its points read 0 instead
  // of staying empty.
  EXPECT_EQ(BestWords()[2], "0");
}

}  // namespace
}  // namespace tavomi::test
