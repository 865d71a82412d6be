/*
 * Ends matches with chosen scores and follows the result screen through its timed sequence: coins,
 * badges, chests, ads, bets and the ways out. Most tests put a score straight into the running
 * match and call its ending, then step game time and compare the screen with the profile. The step
 * lengths are part of what is tested, because some checks fall in the middle of the sequence and
 * others after it. The last suite repeats the match and result screens in each language to look
 * for overflowing text.
 */
#include "core/badges/Catalogue.h"
#include "e2e/MatchFixture.h"
#include "match/result/LostHandler.h"
#include "online/MultiplayerController.h"

namespace tavomi::test {
namespace {

constexpr int kBalance = 500;

class ResultTest : public MatchFixture {
 protected:
  // The base fixture is constructed before this body runs, so the balance is replaced before a
  // test starts its first match.
  ResultTest() { Data().profile.TotalScore = kBalance; }

  void Lose(int score) {
    Match().stats.score = score;
    Match().ending.HandleGameOver();
  }

  /// As the versus rules end a match, with 230 points against 150.
  void EndVersus(bool won, int bet) {
    gameConstructor& game = StartVersus();
    MultiplayerController::Instance().opponent.card = {.lives = 2, .name = "Marguerite"};
    LostHandler& result = LostHandler::Of(game);
    game.stats.score = 230;
    game.ending.End([&] {
      result.MpScores(bet);
      Data().results.SaveLastMp({.won = won, .score = 230, .bet = bet});
      Data().results.SaveOpScore(150, won, false);
      // The opponent's points are shown here only for a win. A losing test hands them over itself,
      // as if they came in late.
      if (won) result.MpOpScore(150);
      result.AnimMpLost(won);
    });
  }

  // Checks the screen and the profile separately, so a counter that shows the right sum without
  // paying it fails.
  void ExpectBalance(int coins) {
    EXPECT_TRUE(Reads(std::to_string(coins))) << coins;
    EXPECT_EQ(Data().profile.TotalScore, coins);
  }

  // Negative values drag to the left, towards the second page. The step afterwards gives the page
  // time to settle.
  void SwipeBy(float pixels) {
    player.Swipe({270, 330}, {270 + pixels, 330});
    player.Step(0.3f);
  }
};

TEST_F(ResultTest, ASoloMatchPaysWhatTheScreenShows) {
  const struct {
    int score;
    bool card, continued;
    // A tenth of the score is rounded, not cut: 816 gives 81.6 and pays 82, while 5 gives 0.5 and
    // pays nothing. For 40 points after a paid continue the pay is 2, or 4 with the card.
    int coins;
  } cases[] = {{816, false, false, 82},
               {5, false, false, 0},
               {50, true, false, 7},
               {40, false, true, 2},
               {40, true, true, 4}};
  int balance = kBalance;
  for (const auto& [score, card, continued, coins] : cases) {
    SCOPED_TRACE(score);
    Start().badgeState.CreditBadge = card;
    Match().lastChance.paidToContinue = continued;
    Lose(score);
    // At this moment the old balance and the pay stand side by side. The next two seconds add them
    // up.
    player.Step(4.5f);
    // The first case sets the best score, and the later scores are all below 816.
    EXPECT_EQ(Reads("New best!"), score == 816);
    EXPECT_TRUE(Reads(std::to_string(balance)));
    EXPECT_TRUE(Reads("+ " + std::to_string(coins)));
    player.Step(2);
    ExpectBalance(balance += coins);
  }
  EXPECT_EQ(Reported("Match_Ended"), std::ssize(cases));
}

TEST_F(ResultTest, ZenPaysNothingAndCanBeLeftOnlyOnceItsSequenceIsOver) {
  // This reference turns false when its match is gone, which shows below whether the match was
  // left.
  const Ref<gameConstructor> first = Start("zen");
  ExpectPlayable();
  Lose(300);
  // Both presses come before the sequence is over and must do nothing, so `first` still holds
  // afterwards.
  player.Tap("Retry");
  player.Back();
  player.Step(2.5f);
  ASSERT_TRUE(first);
  EXPECT_TRUE(Reads("HOUSE"));
  ExpectBalance(kBalance);

  // The position is taken while the button can still be reached. After Retry, `Tap` would wait for
  // the control, whereas `TapAt` presses at once.
  const Vec2 menu = CentreOf(player.WaitFor("Menu"));
  player.Tap("Retry");
  player.TapAt(menu);
  player.Back();
  player.Step(0.5f);
  PlayOn();
  EXPECT_FALSE(first);
  // The menu tap and the back key after Retry must not count as leaving the match.
  EXPECT_EQ(Reported("Match_Quit"), 0);
  ExpectPlayable();
}

TEST_F(ResultTest, TheMenuButtonAndTheBackKeyLeadToTheMainMenu) {
  for (const bool byKey : {false, true}) {
    Start("zen");
    Lose(10);
    player.Step(3.2f);
    byKey ? player.Back() : player.Tap("Menu");
    player.WaitForScene("titlescreen", 1);
  }
  EXPECT_EQ(Reported("Match_Quit"), 1);
}

TEST_F(ResultTest, LeavingAClassicGameOverOrADueChallengeShowsAnInterstitialFirst) {
  player.Step(6);
  // The first challenge starts the three minutes after which the next one ends in an interstitial.
  Data().challengeAd.CheckChallengeAd();
  // 200 seconds is past the three minutes (180 s), so the next check finds an interstitial due.
  player.Do("clock 200");
  Data().challengeAd.CheckChallengeAd();
  const struct {
    std::string kind, exit, placement, scene;
  } exits[] = {
      {"classic", "Menu", "InterstitialSoloGameOver", "titlescreen"},
      {"says", "Retry", "InterstitialDeadlyChallenges", "singleplayerGame"},
      {"says", "Retry", "", "singleplayerGame"},
  };
  // Grows over the rounds and is compared with the whole list of ads, so an unexpected ad in the
  // third round fails too.
  std::vector<std::string> shown;
  for (const auto& exit : exits) {
    SCOPED_TRACE(exit.kind + exit.exit);
    Start(exit.kind);
    Lose(10);
    player.WaitUntil("the result", [&] { return Match().result->ReadyToGo(); });
    player.Tap(exit.exit);
    player.Step(1);
    if (!exit.placement.empty()) {
      shown.push_back(exit.placement);
      // While the ad is up, the scene has not changed and the button is out of reach.
      EXPECT_EQ(player.Scene(), "singleplayerGame");
      EXPECT_FALSE(player.CanTap(exit.exit));
    }
    EXPECT_EQ(player.Do("ads")["shown"], Json(shown));
    player.WaitForScene(exit.scene, 3);
    player.Step(1);
  }
}

TEST_F(ResultTest, TheAdOnTheSecondPageAddsItsCoinsAndSparesTheInterstitial) {
  const Ref<gameConstructor> first = Start();
  Lose(100);
  player.Step(4);
  // Twenty pixels are too few to turn the page, so the ad button stays out of reach.
  SwipeBy(-20);
  EXPECT_FALSE(player.CanTap("WatchCoinAd"));
  SwipeBy(-100);
  player.Tap("WatchCoinAd");
  // The balance already holds the 10 coins for 100 points, 500 + 10 = 510, and the ad's own 10 are
  // still to be added. The final balance is 520.
  player.WaitUntil("the reward", [&] { return Reads("+ 10") && Reads("Best word") && Reads("510"); });
  player.Step(4);
  ExpectBalance(kBalance + 10 + 10);
  player.Tap("Retry");
  player.Step(0.6f);
  EXPECT_FALSE(first);
}

// A window would draw the result once its sequence and the hint's beats are over, and again on a swipe.
TEST_F(ResultTest, TheScreenComesToRestOnceItsSequenceIsOver) {
  Start();
  Lose(100);
  player.Step(8);
  ASSERT_TRUE(player.CanTap("Retry"));
  // Filled by the first check and compared again after the swipe, which has to change the picture.
  DrawnFrame shown;
  ASSERT_TRUE(StaysStill(shown));
  SwipeBy(-120);
  EXPECT_FALSE(Repeats(shown));
  EXPECT_TRUE(player.CanTap("WatchCoinAd"));
}

TEST_F(ResultTest, ReachedGoalsUnlockTheirBadgesOnceAndForGood) {
  Data().profile.Chomped = Data().profile.Shot = 100;
  Start();
  Lose(1);
  player.Step(4);
  EXPECT_TRUE(Reads("Badges unlocked!"));
  const int reported = Reported("Badge_Unlocked");
  // At least two, for the two counters set above, as the match itself may unlock further badges.
  EXPECT_GE(reported, 2);
  Start();
  Lose(1);
  player.Step(4);
  EXPECT_EQ(Reported("Badge_Unlocked"), reported);
  player.Restart();
  EXPECT_TRUE(Data().profile.IsUnlocked(BadgeId::GoodBoy) &&
              Data().profile.IsUnlocked(BadgeId::BouncingBall));
}

TEST_F(ResultTest, EachBadgeUnlocksAtTheEndOfTheMatchThatReachesItsGoal) {
  TavomiData& p = Data().profile;
  LangScoreData& english = Data().CurLangScores();
  // Each stands one short of its goal, and then reaches it.
  const auto setAll = [&](int reached) {
    // With `reached` 0 a counter stands at its target less one, with 1 at the target: `TotalTiles`
    // goes from 499 to 500.
    for (auto [count, target] : {std::pair{&p.TotalTiles, 500},
                                 {&p.TotalTraps, 20},
                                 {&p.TotalWords, 200},
                                 {&p.TmTraps, 30},
                                 {&p.CoinScore, 50},
                                 {&p.Healed, 32},
                                 {&p.Chomped, 100},
                                 {&p.Shot, 100},
                                 {&p.Crowns, 10},
                                 {&p.TmBetB, 200}})
      *count = target - 1 + reached;
    // The Cutter's goal is half the Fat Burner's.
    english.bestSolo.score = reached ? 800 : 399;
    // Seven letters first, then eight.
    english.bestSoloWord.text = reached ? "alphabet" : "letters";
    p.GotLucky = p.GotBrass = p.GotPinball = reached;
  };
  // Clears what the profile already holds, so the badges found later come from the two matches
  // below.
  p.BadgesDataB = {};
  p.TsGames = 0;
  setAll(0);
  Start();
  // A score of 0 keeps the match from adding points of its own to the prepared values.
  Lose(0);
  player.Step(4);
  std::vector<BadgeId> unlocked;
  for (const BadgeId badge : kAllBadges)
    if (p.IsUnlocked(badge)) unlocked.push_back(badge);
  EXPECT_THAT(unlocked, testing::ElementsAre(BadgeId::Tank)) << "by the first match that was played";

  setAll(1);
  Start();
  Lose(0);
  player.Step(4);
  EXPECT_TRUE(Reads("Badges unlocked!"));
  for (const BadgeId badge : kAllBadges)
    EXPECT_EQ(p.IsUnlocked(badge), badge != BadgeId::CreditCard) << BadgePictureName(badge);
}

TEST_F(ResultTest, AChallengePaysTheChestThatItsBarReaches) {
  // A score below the first chest pays nothing: 740 gives 0 coins, while 750 gives 10.
  const struct {
    const char* kind;
    int score, coins;
  } cases[] = {{"says", 999, 40},
               {"dictation", 5000, 100},
               {"wordlist", 0, 0},
               {"norepeat", 750, 10},
               {"bombs", 740, 0}};
  int balance = kBalance;
  for (const auto& [kind, score, coins] : cases) {
    SCOPED_TRACE(kind);
    Start(kind);
    Lose(score);
    player.Step(4.5f);
    // After 4.5 seconds the sequence still runs, and after 6 it must be over.
    EXPECT_FALSE(Match().result->ReadyToGo());
    player.Step(1.5f);
    EXPECT_TRUE(Match().result->ReadyToGo());
    // The banner reads its words alone, without the space that sets its picture apart.
    const std::string banner = coins > 0 ? std::to_string(coins) + " tavocoins." : "No prize this time";
    EXPECT_TRUE(std::ranges::any_of(player.Look()["texts"], [&](const Json& label) {
      return label["text"] == banner;
    })) << banner;
    ExpectBalance(balance += coins);
    player.ExpectFlawless();
  }
  // The sum has to come back from disk: 500 + 40 + 100 + 0 + 10 + 0 = 650.
  player.Restart();
  EXPECT_EQ(Data().profile.TotalScore, balance);
}

TEST_F(ResultTest, AVersusWinnerCollectsBothScoresAndThenTheBet) {
  int balance = kBalance;
  // Both scores together are 230 + 150 = 380, a tenth of which is 38. A bet of 40 raises that to
  // 78, and without a bet there is no second sum to look for.
  for (const int bet : {40, 0}) {
    EndVersus(true, bet);
    player.Step(3);
    EXPECT_TRUE(Reads("+ 38"));
    player.Step(2);
    EXPECT_TRUE(bet == 0 || Reads("+ 78"));
    player.Step(3);
    ExpectBalance(balance += 38 + bet);
  }
}

TEST_F(ResultTest, AVersusLoserPaysTheBetAndHasNoRematchWithoutLives) {
  // The defeat uses up this last life, which is why no rematch is offered.
  Data().profile.VersusLives = 1;
  EndVersus(false, 40);
  player.Step(6);
  LostHandler::Of(Match()).MpOpScore(150);
  EXPECT_TRUE(Reads("150"));
  EXPECT_TRUE(Reads("No lives left"));
  // The loser's 230 points pay nothing, so only the bet changes the balance: 500 - 40 = 460.
  ExpectBalance(kBalance - 40);
}

TEST_F(ResultTest, OnlyAWholeTapAsksForARematchAndOnlyWhileTheOpponentIsThere) {
  EndVersus(true, 0);
  player.Step(4);
  MultiplayerController& versus = MultiplayerController::Instance();
  // The finger goes down on the button but lifts elsewhere, which must not count as a tap.
  player.Swipe(CentreOf(player.WaitFor("Rematch")), {270, 950});
  EXPECT_FALSE(versus.IRematch);
  player.Tap("Rematch");
  EXPECT_TRUE(versus.IRematch);
  versus.events.MpGameoverOpLeft.Emit();
  EXPECT_TRUE(Reads("Opponent left"));
}

class MatchScreensInEachLanguage : public testing::TestWithParam<LanguageInfo> {};

TEST_P(MatchScreensInEachLanguage, NothingOverflowsOnATallScreen) {
  Player player({.veteran = true, .locale = std::string(GetParam().iso), .size = "432x960"});
  Data().profile.Chomped = Data().profile.Shot = 100;
  for (const std::string kind : {"wordlist", "classic"}) {
    player.Do("match " + kind);
    // The order matters: each tap has to leave the next control within reach, or `Tap` gives up
    // after its 15 seconds of game time.
    for (const char* control : {"Pause", "Restart", "SuggestHelp", "SuggestInfoClose", "Resume"}) {
      player.Tap(control);
      player.Step(0.4f);
      player.ExpectFlawless();
    }
    // A six-digit score and twelve of the widest letters put the layout under strain.
    gameConstructor::Current()->stats = {.score = 123'456, .BestWord = {"wwwwwwwwwwww", 99}};
    gameConstructor::Current()->ending.HandleGameOver();
    player.Step(6);
    player.ExpectFlawless();
  }
  player.Swipe({300, 400}, {100, 400});
  player.Step(0.3f);
  player.ExpectFlawless();
}

// The language code becomes the end of each test's name, so a failure names its language.
INSTANTIATE_TEST_SUITE_P(, MatchScreensInEachLanguage, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.iso); });

}  // namespace
}  // namespace tavomi::test
