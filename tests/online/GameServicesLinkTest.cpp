/*
 * Signs Ann in to the game services and checks sign-in, unlinking, score reports, the leaderboard
 * shown and achievements. Link is the side under test and Services the layer beneath it, where the
 * tests place a dialog that creates a player, closes unused or waits. The dialog has to be in
 * place before Link asks for a sign-in. Rival puts other players on a board over connections of
 * their own, and Top reads a board through one of them, so a score counts once the server shows it
 * to somebody else.
 */
#include <list>

#include "core/text/LangManager.h"
#include "online/OnlineGame.h"
#include "online/services/GameServicesLink.h"

namespace tavomi::test {
namespace {

GameServicesLink& Link() { return GameServicesLink::Instance(); }
GameServices& Services() { return Platform::Get().online.GetGameServices(); }

/// Ann's game, and the players that she meets on the boards, each on a connection of their own.
struct GameServicesLinkTest : testing::Test {
  /// A dialog that creates a player of that name.
  void ChooseName(const std::string& name) {
    // The dialog closes in CreatePlayer's answer, so the attempt to create the player is over when
    // Link hears of the closing.
    Services().SignInDialog = {
        game, [name](auto closed) { Services().CreatePlayer(name, [closed](ServiceError) { closed(); }); }};
  }
  bool SignIn(const std::string& name = "Ann") {
    ChooseName(name);
    return game.Await([](auto answer) { Link().SocialSignIn(answer); });
  }

  /// Another player with this best score on the board.
  void Rival(const std::string& name, std::int64_t score, const std::string& board = "leaderboard_solo") {
    // A std::list leaves its elements where they are as more are added, so references to earlier
    // clients stay valid.
    GameClient& client = rivals.emplace_back(server.Url());
    EXPECT_EQ(client.Await([&](auto done) { client.Games().CreatePlayer(name, done); }), ServiceError::None);
    EXPECT_EQ(client.Await([&](auto done) { client.Games().ReportScore(board, score, done); }),
              ServiceError::None);
  }
  /// The best scores of a board, as someone else sees them.
  std::vector<std::int64_t> Top(const std::string& board) {
    // Reading needs another client. The onlooker's score goes to leaderboard_beta, which keeps it
    // off the boards that the tests check.
    if (rivals.empty()) Rival("Onlooker", 0, "leaderboard_beta");
    GameClient& client = rivals.front();
    game.Settle();
    std::vector<std::int64_t> scores;
    for (const auto& entry :
         client.Fetch<LeaderboardPage>([&](auto done) { client.Games().LoadTopScores(board, 11, done); }).top)
      scores.push_back(entry.score);
    return scores;
  }
  std::vector<std::string> Names() {
    game.Settle();
    std::vector<std::string> names;
    for (const Label* name : board.names) names.push_back(name->text);
    return names;
  }
  void ShowBoard() {
    Link().GetGlobalLeaderboard(board);
    game.Settle();
  }

  // Declared first because the game and the rivals need its Url to connect; members are destroyed
  // in reverse order, so the server outlives them.
  ServerProcess server;
  OnlineGame game{server.Url()};
  std::list<GameClient> rivals;
  LeaderboardsScript& board = AddLeaderboard(Object::Create("Screen"), {});
  const std::string you = GetText("BetMe");
};

TEST_F(GameServicesLinkTest, ASignInAnswersEveryoneWhoAskedAndNobodyOnceSignedIn) {
  std::function<void()> closeDialog;
  int dialogs = 0, signedIn = 0;
  Services().SignInDialog = {game, [&](auto closed) {
                               ++dialogs;
                               // Keeps the dialog open until the test calls closeDialog, which
                               // leaves room for a second request to join the first.
                               closeDialog = [closed] {
                                 Services().CreatePlayer("Ann", [closed](ServiceError) { closed(); });
                               };
                             }};
  Link().SignedIn.Connect(game, [&] { ++signedIn; });
  std::vector<bool> answers;
  Link().SocialSignIn({game, [&](bool ok) { answers.push_back(ok); }});
  game.RunUntil([&] { return closeDialog != nullptr; });
  Link().SocialSignIn({game, [&](bool ok) { answers.push_back(ok); }});
  closeDialog();
  game.RunUntil([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector{true, true}));
  EXPECT_EQ(dialogs, 1);

  // Already signed in: this request gets no answer, so the count stays at 2, and SignedIn is not
  // emitted a second time.
  Link().SocialSignIn({game, [&](bool ok) { answers.push_back(ok); }});
  Link().TrySilentSignIn();
  game.Settle();
  EXPECT_EQ(answers.size(), 2u) << "nobody is told of a sign-in that never ran";
  EXPECT_EQ(signedIn, 1);
  EXPECT_EQ(Link().GetMyName(), "Ann");
}

TEST_F(GameServicesLinkTest, AClosedDialogIsAFailureAndTheNextTryWorks) {
  Services().SignInDialog = {game, [](auto closed) { closed(); }};
  EXPECT_FALSE(game.Await([](auto answer) { Link().SocialSignIn(answer); }));
  EXPECT_FALSE(Link().SigningIn);
  EXPECT_TRUE(SignIn());
}

TEST_F(GameServicesLinkTest, EveryBackendSignInGetsAFreshCode) {
  ChooseName("Ann");
  const auto code = [&] {
    std::optional<std::string> told;
    Link().GetAuthForBackend([&](const std::string& given) { told = given; });
    game.RunUntil([&] { return told.has_value(); });
    return *told;
  };
  // Two calls within one sign-in must give two different codes, so a code cannot be kept and
  // handed out again.
  const std::string first = code(), second = code();
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);

  Link().GameServicesSignOut();
  // After unlinking, a code needs a new sign-in, and this dialog closes without one.
  Services().SignInDialog = {game, [](auto closed) { closed(); }};
  EXPECT_EQ(code(), "") << "refusing the sign-in gives the account no code";
}

TEST_F(GameServicesLinkTest, UnlinkingEndsTheSessionForGood) {
  ASSERT_TRUE(SignIn());
  Link().GameServicesSignOut();
  EXPECT_FALSE(Link().IsAuthenticated());
  // Even a report sent on the old session is refused.
  Services().ReportScore("leaderboard_solo", 300);
  EXPECT_EQ(Top("leaderboard_solo"), (std::vector<std::int64_t>{}));

  // A silent sign-in must not bring back a session that was ended by hand, neither at once nor
  // after a restart.
  Link().TrySilentSignIn();
  game.Settle();
  EXPECT_FALSE(Link().IsAuthenticated());
  game.Restart();
  GameServicesLink::Instance().TrySilentSignIn();
  game.Settle();
  EXPECT_FALSE(GameServicesLink::Instance().IsAuthenticated());
}

TEST_F(GameServicesLinkTest, ScoresGoToTheLanguagesBoardWithinTheLimits) {
  ASSERT_TRUE(SignIn());
  // The language and solo together pick the board, and the score is held between 0 and 9'999'999:
  // 12'345'678 is cut to the upper limit and -5 raised to 0.
  const struct {
    int language;
    bool solo;
    int score;
    const char* board;
    std::int64_t kept;
  } cases[] = {{3, false, 50, "leaderboard_versus_portuguese", 50},
               {0, true, 12'345'678, "leaderboard_solo", 9'999'999},
               {6, true, -5, "leaderboard_solo_italian", 0}};
  for (const auto& [language, solo, score, name, kept] : cases) {
    Data().langVal = LangCode{language};
    Link().ScoreToLeaderboards(score, solo);
    EXPECT_EQ(Top(name), std::vector<std::int64_t>{kept}) << name;
  }
  // A score in language 7 must not land on leaderboard_solo, which still shows its single entry
  // from before.
  Data().langVal = LangCode{7};
  Link().ScoreToLeaderboards(70, true);
  Data().langVal = LangCode::English;
  EXPECT_EQ(Top("leaderboard_solo"), std::vector<std::int64_t>{9'999'999});
}

TEST_F(GameServicesLinkTest, TheBoardNamesEachPlayerAndMarksTheOwnRow) {
  Rival("Rhea", 900);
  ASSERT_TRUE(SignIn());
  ShowBoard();
  EXPECT_EQ(Names()[0], "Rhea");
  EXPECT_EQ(Link().MyCachedRank, 0) << "without a score of her own Ann has no place";
  EXPECT_EQ(Link().MyCachedScore, 0);

  // Bea is a new player, and her 950 beats Rhea's 900. The nine rows left of the eleven show a
  // dash.
  Link().GameServicesSignOut();
  ASSERT_TRUE(SignIn("Bea"));
  Link().ScoreToLeaderboards(950, true);
  game.Settle();
  ShowBoard();
  EXPECT_EQ(Names(), (std::vector<std::string>{you, "Rhea", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(Link().MyCachedRank, 1);
  EXPECT_EQ(board.CurBarAnim, 1);
}

TEST_F(GameServicesLinkTest, ABetterScoreMovesThePlayerUpTheCachedBoard) {
  Rival("Rhea", 900);
  Rival("Sam", 700);
  ASSERT_TRUE(SignIn());
  Data().profile.English.bestSolo.score = 500;
  Link().ScoreToLeaderboards(500, true);
  ShowBoard();
  ASSERT_EQ(Link().MyCachedRank, 3);

  // 800 falls between Rhea's 900 and Sam's 700, so Ann goes from third place to second, which is
  // index 1 in the rows.
  Link().ScoreToLeaderboards(800, true);
  game.Settle();
  ShowBoard();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Rhea", you, "Sam", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(board.scores[1]->text, "800");
  EXPECT_EQ(Link().MyCachedRank, 2);
}

TEST_F(GameServicesLinkTest, AnOwnEntryBelowTheBestSoloScoreIsReportedAgain) {
  ASSERT_TRUE(SignIn());
  Link().ScoreToLeaderboards(500, true);
  // The profile now holds 650 against 500 on the server; showing the board is enough to have the
  // better score reported.
  Data().profile.English.bestSolo.score = 650;
  ShowBoard();
  EXPECT_EQ(Top("leaderboard_solo"), std::vector<std::int64_t>{650});
}

TEST_F(GameServicesLinkTest, AnotherLanguageHasItsOwnBoard) {
  Rival("Rhea", 900);
  Rival("Dora", 400, "leaderboard_solo_german");
  ASSERT_TRUE(SignIn());
  ShowBoard();
  EXPECT_EQ(Names()[0], "Rhea");
  // The board already loaded for English must not be shown for German, so the change of language
  // has to lead to a new load.
  Data().langVal = LangCode::German;
  ShowBoard();
  EXPECT_EQ(Names()[0], "Dora");
  EXPECT_EQ(Link().CurLeaderboardLang, 5);
}

TEST_F(GameServicesLinkTest, ABoardAskedOfAServerThatIsAwayComesEmptyAndTheNextTryWorks) {
  Rival("Rhea", 900);
  ASSERT_TRUE(SignIn());
  server.Kill();
  // Waits until the game has noticed the loss, so the board is asked for while it knows itself
  // offline.
  game.RunUntil([] { return !Backend().connection.iAmOnline; });
  ShowBoard();
  EXPECT_EQ(Names(), std::vector<std::string>(11, "-"));
  // A failed load leaves nothing cached that the next ShowBoard could take for a real board.
  EXPECT_FALSE(Link().CachedLeaderboard);

  server.Start();
  game.RunUntil([] { return Backend().connection.iAmOnline; });
  game.Settle();
  ShowBoard();
  EXPECT_EQ(Names()[0], "Rhea");
}

TEST_F(GameServicesLinkTest, WhatWasReachedIsUnlockedAtSignIn) {
  // The progress is made before the sign-in and not reported here, so signing in has to catch up
  // on it.
  Data().profile.TsGames = 1;
  Data().profile.TotalTiles = 500;
  ASSERT_TRUE(SignIn());
  game.Settle();
  const auto states = game.Await<std::vector<AchievementState>>([](auto answer) {
    Services().LoadAchievements(
        {"achievement_getting_started", "achievement_tile_clearer", "achievement_word_beast"},
        [answer](ServiceError, const auto& states) { answer(states); });
  });
  // The error from LoadAchievements is dropped above, so the size is checked before entries are
  // read by index.
  ASSERT_EQ(states.size(), 3u);
  EXPECT_TRUE(states[0].completed);
  EXPECT_TRUE(states[1].completed);
  EXPECT_FALSE(states[2].completed);
}

}  // namespace
}  // namespace tavomi::test
