/*
 * Feeds the leaderboard with made-up rows and reads back its labels, bars and loading sign. Most
 * tests hand the rows straight to GetGlobalLeaderboard with the player's rank and score; the last
 * goes through LeaderboardSwitch and a stand-alone source that has to sign in first. The board is
 * filled repeatedly within a test, because each fill must also undo what the previous one showed.
 */
#include "core/profile/ProfileFixture.h"
#include "core/text/LangManager.h"
#include "engine/scene/Object.h"
#include "widgets/Button.h"
#include "widgets/leaderboard/LeaderboardSwitch.h"
#include "widgets/leaderboard/LeaderboardsScript.h"

namespace tavomi {
namespace {

struct LeaderboardTest : test::ProfileFixture {
  // The board is a member and exists before this body runs, so the first frames already include
  // it.
  LeaderboardTest() { engine->Step(0.1f); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Label* name : board.names) names.push_back(name->text);
    return names;
  }

  static std::vector<LeaderboardData> Rows(int count) {
    std::vector<LeaderboardData> rows;
    // Scores fall by one from 1000: P1 has 1000 and P4 has 997.
    for (int i = 0; i < count; ++i) rows.push_back({"P" + std::to_string(i + 1), 1000 - i});
    return rows;
  }

  LeaderboardsScript& board = AddLeaderboard(Object::Create("Screen"), {});
  const std::string you = GetText("BetMe");
};

TEST_F(LeaderboardTest, RanksBeyondAThousandAreRoughlyGiven) {
  // The upper limits belong to the lower group: 3000 is still ~2k and 3001 is ~5k, just as
  // 30000000 is ~5m and one more is ~50m. Ranks up to 999 are exact.
  const std::pair<std::int64_t, const char*> cases[] = {
      {1, "1"},         {999, "999"},      {1000, "~2k"},     {2500, "~2k"},
      {3000, "~2k"},    {3001, "~5k"},     {30001, "~50k"},   {300001, "~500k"},
      {3000001, "~5m"}, {30000000, "~5m"}, {30000001, "~50m"}};
  for (const auto& [rank, text] : cases) EXPECT_EQ(ApproximateRank(rank), text) << rank;
}

TEST_F(LeaderboardTest, APlayerOnTheBoardPulsesOnTheirRow) {
  board.GetGlobalLeaderboard(Rows(4), 2, 999);
  // The player's own row carries the word for "you" instead of the name that came with the data,
  // and rows without data show a dash.
  EXPECT_EQ(Names(), (std::vector<std::string>{"P1", you, "P3", "P4", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(board.scores[3]->text, "997");
  EXPECT_EQ(board.scores[4]->text, "-");
  EXPECT_EQ(board.CurBarAnim, 2) << "the second medal bar pulses";
  EXPECT_FALSE(board.MyBar.IsActive());
  EXPECT_EQ(board.pos11.text, "11");
  EXPECT_FALSE(board.RedBar.IsActive());

  board.GetGlobalLeaderboard(Rows(11), 7, 994);
  // Medal rows pulse their own bar; from row 4 down the separate MyBar is used, and the value is
  // 4.
  EXPECT_EQ(board.CurBarAnim, 4);
  EXPECT_TRUE(board.MyBar.IsActive());
  EXPECT_EQ(board.MyBar.position.y, -219) << "row 7 is three rows below row 4";
  EXPECT_EQ(board.topBars[1]->size, LeaderboardsScript::kBarSize) << "the medal bar is back at rest";
}

TEST_F(LeaderboardTest, APlayerBelowTheBoardTakesRowElevenWithTheRedPlace) {
  board.GetGlobalLeaderboard(Rows(11), 57, 12);
  EXPECT_EQ(Names()[9], "P10");
  EXPECT_EQ(Names()[10], you);
  EXPECT_EQ(board.scores[10]->text, "12");
  EXPECT_EQ(board.pos11.text, "57");
  EXPECT_TRUE(board.RedBar.IsActive());
  // Rows are 83 apart: row 7 lies at -219, and four rows further down is -219 - 332 = -551.
  EXPECT_EQ(board.MyBar.position.y, -551);

  // Then an empty answer: nobody is anywhere.
  board.GetGlobalLeaderboard({}, 0, 0);
  // Nothing of the previous fill may remain, neither the place 57 nor the red bar.
  EXPECT_EQ(Names(), std::vector<std::string>(11, "-"));
  EXPECT_EQ(board.pos11.text, "11");
  EXPECT_FALSE(board.RedBar.IsActive());
  EXPECT_FALSE(board.MyBar.IsActive());
  EXPECT_EQ(board.CurBarAnim, 0);
}

TEST_F(LeaderboardTest, TheDataReadyCallbackRunsOncePerSetting) {
  int ready = 0;
  board.DataReadyCallback({board, [&] { ++ready; }});
  board.SetLoading(true);
  board.GetGlobalLeaderboard(Rows(3), 1, 1000);
  // The second fill finds the callback already spent, so the count stays at one.
  board.GetGlobalLeaderboard(Rows(3), 1, 1000);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(board.ChompLoad.IsActive());

  board.BoardToDisplay = 2;
  board.GetGlobalLeaderboard(Rows(3), 1, 1000);
  EXPECT_EQ(Names()[0], you) << "the global rows go nowhere while the friends board is chosen";
  Data().profile.English.bestSolo.score = 1234;
  board.SetSocialLoginScore();
  EXPECT_EQ(board.LonelyBarScore.text, "1\u00a0234");
}

TEST_F(LeaderboardTest, NamesAreShownAsTheyWereChosen) {
  board.GetGlobalLeaderboard({{"<color=#f00>Eve</color>", 5}}, 0, 0);
  // Markup in a name must stay plain text, or players could colour their rows.
  EXPECT_EQ(board.names[0]->PlainText(), "<color=#f00>Eve</color>");
}

/// Game services that sign in at the first attempt and then answer with one row.
struct OneRowSource : LeaderboardSource {
  bool signedIn = false;
  int asked = 0;
  bool IsAuthenticated() const override { return signedIn; }
  void SocialSignIn(Callback<void(bool)> signCallback) override {
    signedIn = true;
    // Answers inside the call, so the board may be asked for again before SocialSignIn has
    // returned.
    signCallback(true);
  }
  void GetGlobalLeaderboard(LeaderboardsScript& board) override {
    ++asked;
    signedIn ? board.GetGlobalLeaderboard({{"Bea", 900}}, 0, 0) : board.GetGlobalLeaderboard({}, 0, 0);
  }
};

TEST_F(LeaderboardTest, SigningInFromTheGlobalTabFillsTheGlobalBoardThatIsShown) {
  OneRowSource source;
  LeaderboardSwitch& boards = board.GetObject().Add<LeaderboardSwitch>(board, source);
  boards.PrepareFirstShow();
  boards.LeaderboardsIn();
  engine->Step(1);
  ASSERT_EQ(Names()[0], "-");

  board.globalTab.Clicked.Emit();
  engine->Step(1);
  // The first request came from LeaderboardsIn and got an empty board; the second followed the
  // sign-in started by the tab.
  EXPECT_EQ(source.asked, 2);
  EXPECT_EQ(Names()[0], "Bea");
  EXPECT_FALSE(board.ChompLoad.IsActive());
  EXPECT_FALSE(boards.moving);
}

}  // namespace
}  // namespace tavomi
