/*
 * Signs in to the game services on a local server and follows scores, boards, achievements and the
 * account button through the screens. Tests that need a signed-in player go through the logo's
 * dialog first, as later starts sign in silently. The services are also asked directly, to compare
 * their answers with what the screen shows. Much of the checking depends on how much game time has
 * passed, as answers from the server arrive while the player steps.
 */
#include "e2e/MatchFixture.h"
#include "online/services/GameServicesLink.h"
#include "platform/Platform.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

class ServicesTest : public testing::Test {
 protected:
  // Matches a whole text, unlike `Player::Sees`, which accepts a part: "420" does not match
  // "1420".
  bool Reads(std::string_view text) {
    const Json texts = player.Look()["texts"];
    return std::ranges::any_of(texts, [&](const Json& label) { return label["text"] == text; });
  }

  /// As a new player meets it: the dialog comes once the logo has played.
  void SignInAtTheLogo(const std::string& name) {
    // Takes back the mark of an earlier sign-in. The restart is needed because the dialog belongs
    // to the logo.
    player.Do("pref FirstSignIn null");
    player.Restart();
    player.WaitFor("ServicesCreate");
    player.Tap("ServicesName");
    // What the player types replaces the suggested name.
    player.Do("key ctrl+a");
    player.Type(name);
    player.Tap("ServicesCreate");
    // Waits for the link itself, as the tap only starts the sign-in.
    player.WaitUntil("signed in", [] { return GameServicesLink::Instance().IsAuthenticated(); });
    player.WaitForScene("titlescreen");
  }

  // Ends the match at once with the given score, without playing it.
  void LoseWith(int score) {
    player.Do("match classic");
    player.Do("hold on");
    gameConstructor& match = *gameConstructor::Current();
    match.stats.score = score;
    match.ending.HandleGameOver();
  }

  // The order of these two matters: the player needs the server's address when it is constructed,
  // and is destroyed before the server.
  ServerProcess server;
  Player player{{.veteran = true, .server = server.Url()}};
};

TEST_F(ServicesTest, TheLogoSignsInWithTheDialogOnceAndSilentlyAfterwards) {
  SignInAtTheLogo("Ann");
  EXPECT_EQ(Services().Player().value().name, "Ann");
  EXPECT_EQ(player.Do("prefs")["prefs"]["FirstSignIn"], 1);

  player.Restart();
  player.WaitForScene("titlescreen");
  EXPECT_FALSE(player.CanTap("ServicesCreate"));
  EXPECT_EQ(Services().Player().value().name, "Ann");
  player.ExpectFlawless();
}

TEST_F(ServicesTest, AScoreAndItsUnlocksReachTheBoardsAndTheAchievements) {
  SignInAtTheLogo("Ann");
  LoseWith(420);
  player.Step(1);
  // This tap comes too early and must not open the board. The same tap after four more seconds
  // does.
  player.Tap("LeaderboardBtn");
  player.Step(1);
  EXPECT_FALSE(Reads("World top 11")) << "the result is still on its way in";
  player.Step(4);
  player.Tap("LeaderboardBtn");
  player.WaitForText("World top 11");
  player.Step(1);
  EXPECT_TRUE(Reads("You"));
  EXPECT_TRUE(Reads("420"));
  player.Tap("FriendsBoard");
  player.WaitForText("Your best solo score in this language.");
  EXPECT_TRUE(Reads("420"));
  player.Back();
  player.Step(1);
  EXPECT_EQ(player.Scene(), "singleplayerGame") << "the back key takes the board down first";
  EXPECT_FALSE(player.Sees("Your best solo score"));

  player.Tap("Menu");
  player.WaitForScene("titlescreen");
  player.Step(2);
  player.Tap("Scores");
  player.Tap("AchievementsBtn");
  player.WaitForText("First Steps");
  std::vector<AchievementState> states;
  // The answer comes through the callback, so `states` stays empty until the step below has let it
  // arrive.
  Services().LoadAchievements({"achievement_homo_habilis", "achievement_score_800"},
                              [&](ServiceError, const auto& answer) { states = answer; });
  player.Step(0.5f);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(states[0].completed) << "400 points unlock the cutter";
  EXPECT_FALSE(states[1].completed);
  player.Tap("AchievementsClose");
  player.ExpectFlawless();
}

TEST_F(ServicesTest, TheScoresBoardWaitsOutAServerThatIsAway) {
  SignInAtTheLogo("Ann");
  // Reported while the server still runs, so the score must outlive the server's end and be there
  // after its restart.
  Services().ReportScore(GameServicesIds::leaderboard_solo, 333);
  player.Step(0.5f);
  server.Kill();
  player.Tap("Scores");
  player.Tap("LeaderboardBtn");
  player.Step(2);
  EXPECT_FALSE(Reads("333"));
  // The board opens without a connection, only without the score.
  EXPECT_TRUE(Reads("World top 11"));

  server.Start();
  player.WaitUntil("signed in again", [] { return GameServicesLink::Instance().IsAuthenticated(); });
  player.Step(3);
  // Changing to the other board and back makes the score appear once the connection has returned.
  player.Tap("FriendsBoard");
  player.Step(1);
  player.Tap("GlobalBoard");
  player.WaitForText("333");
  player.Back();
  player.Step(1);
  EXPECT_EQ(player.Scene(), "scores");
  player.Back();
  player.WaitForScene("titlescreen");
}

TEST_F(ServicesTest, LeavingTheScoresScreenKeepsTheBoardDown) {
  player.Step(6);
  player.Tap("Scores");
  player.WaitFor("LeaderboardBtn");
  player.Step(1);
  const Json button = player.WaitFor("LeaderboardBtn");
  player.Tap("Title");
  // Presses where the button stood, just after the screen was told to close. `Tap` would wait for
  // the control to stand still again.
  player.TapAt(CentreOf(button));
  player.Step(0.2f);
  const Json seen = player.Look();
  for (const Json& label : seen["texts"]) {
    if (label["text"] == "Leaderboards") {
      // Points count from the top left, so a larger y is further down.
      EXPECT_GT(CentreOf(label).y, CentreOf(button).y) << "the screen goes on down";
    }
  }
  player.WaitForScene("titlescreen");
  player.Step(2);
  EXPECT_TRUE(player.CanTap("Title"));
  player.ExpectFlawless();
}

TEST_F(ServicesTest, TheServicesButtonConnectsAndUnlinksOncePerPress) {
  player.Step(6);
  // Only a tenth of a second passes per press, which makes two presses in a row fall close
  // together.
  const auto press = [&] {
    player.Tap("TitlescreenServicesLogin");
    player.Step(0.1f);
  };
  player.Tap("Settings");
  player.Tap("accountsBtn");
  player.WaitFor("TitlescreenServicesLogin");
  EXPECT_TRUE(player.Sees("Connect"));

  press();
  EXPECT_TRUE(player.Sees("Please wait"));
  player.WaitFor("ServicesCreate");
  player.Tap("ServicesCreate");
  player.WaitForText("Unlink");
  EXPECT_TRUE(GameServicesLink::Instance().IsAuthenticated());

  // The first press unlinks. The second follows 0.1 s later and must be ignored, otherwise it
  // would open the sign-in dialog again.
  press();
  press();
  EXPECT_TRUE(player.Sees("Connect"));
  EXPECT_FALSE(GameServicesLink::Instance().IsAuthenticated());
  EXPECT_FALSE(player.CanTap("ServicesCreate")) << "the second press came too soon";
  player.Step(0.5f);
  press();
  player.WaitFor("ServicesClose");
  // Closing the dialog without signing in has to bring the button back to "Connect".
  player.Tap("ServicesClose");
  player.WaitForText("Connect");
  player.ExpectFlawless();
}

}  // namespace
}  // namespace tavomi::test
