#include "ProfileFixture.h"

namespace tavomi {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Pair;

using MatchResultsTest = test::ProfileFixture;

TEST(Coins, PointsRoundUpAboveFiveAndTheBonusRoundsToEven) {
  const std::pair<int, int> coins[] = {{-20, 0}, {5, 0},  {6, 1},  {10, 1},
                                       {15, 1},  {16, 2}, {95, 9}, {96, 10}};
  for (const auto& [points, expected] : coins) EXPECT_EQ(PointsToTavocoins(points), expected) << points;
  EXPECT_THAT((std::array{CreditCardBonus(3), CreditCardBonus(5), CreditCardBonus(7)}), ElementsAre(2, 2, 4));
}

TEST_F(MatchResultsTest, ASoloMatchPaysByCreditCardAndContinue) {
  const std::pair<SoloResult, int> cases[] = {
      {{.score = 96}, 10},
      {{.score = 96, .creditCard = true}, 15},
      {{.score = 90, .paidToContinue = true}, 4},
      {{.score = 96, .creditCard = true, .paidToContinue = true}, 10},
      {{.score = INT32_MAX, .creditCard = true}, 999'999},
  };
  for (const auto& [result, coins] : cases) {
    Data().profile.TotalScore = 0;
    Data().results.SaveLastSp(result);
    EXPECT_EQ(OnDisk().TotalScore, coins);
  }
  EXPECT_EQ(OnDisk().English.lastSolo.score, 9'999'999);
}

TEST_F(MatchResultsTest, RecordsAreKeptPerLanguageAndTotalsAcrossThem) {
  Data().profile.TsPoints = INT32_MAX - 1;
  Data().results.SaveLastSp({.tiles = 9, .score = 39, .isHighscore = true});
  Data().langVal = LangCode::Russian;
  Data().results.UpdateTotalSoloBestWord(12, "ёжик");
  Data().results.UpdateTotalSoloBestWord(12, "ёжики");
  Data().results.SaveLastSp({.tiles = 4, .score = 70, .bestWord = {"ёжик", 12}, .isHighscore = true});
  Data().results.SaveLastSp({.score = 40});

  TavomiData saved = OnDisk();
  EXPECT_EQ(saved.English.bestSolo.score, 39);
  EXPECT_EQ(saved.ScoresOf(LangCode::Russian).bestSolo, (SoloRecord{4, 0, 0, 70, {"ёжик", 12}}));
  EXPECT_EQ(saved.ScoresOf(LangCode::Russian).lastSolo.score, 40);
  EXPECT_EQ(Data().results.GetBestWordLength(), 4);
  EXPECT_EQ(std::tuple(saved.TsGames, saved.TotalTiles, saved.AboveMin, saved.TsPoints),
            std::tuple(3, 13, 2, INT32_MAX));
}

TEST_F(MatchResultsTest, OnlyTheFirstSoloMatchUnlocksTheTank) {
  std::vector<BadgeId> earned;
  Data().results.AchievementEarned.Connect(listener, [&](BadgeId badge) { earned.push_back(badge); });
  Data().results.SaveLastSp({});
  Data().results.SaveLastSp({});

  EXPECT_THAT(earned, ElementsAre(BadgeId::Tank));
  EXPECT_TRUE(OnDisk().IsUnlocked(BadgeId::Tank));
  EXPECT_EQ(Prefs::GetInt("FirstRun"), 2);
}

TEST_F(MatchResultsTest, VersusSettlesCoinsBetsAndCrowns) {
  std::vector<std::pair<bool, int>> counts;
  Data().results.VersusCountChanged.Connect(listener,
                                            [&](bool won, int count) { counts.emplace_back(won, count); });

  Data().results.SaveLastMp(
      {.won = true, .score = 100, .bet = 15, .trapsSent = 2, .trapsDestroyed = 3, .isHighscore = true});
  Data().results.SaveOpScore(50, /*won=*/true, /*isHighscore=*/true);
  EXPECT_EQ(OnDisk().TotalScore, 10 + 15 + 5);

  Data().results.SaveLastMp({.score = 80, .bet = 50, .creditCard = true});
  Data().results.SaveOpScore(200, /*won=*/false, /*isHighscore=*/false);

  const TavomiData saved = OnDisk();
  EXPECT_EQ(saved.TotalScore, 4) << "the bet empties the balance, and the card's bonus comes after it";
  EXPECT_EQ(std::tuple(saved.TmScoreB, saved.TmBetB, saved.VersusExp, saved.VersusLives),
            std::tuple(5 - 8, 15 - 50, 5, 2));
  EXPECT_EQ(saved.English.bestVersus, (VersusRecord{true, 5, 2, 15, 100}));
  EXPECT_EQ(saved.English.lastVersus, (VersusRecord{false, 20, 0, 50, 80}));
  EXPECT_THAT(counts, ElementsAre(Pair(true, 1), Pair(false, 1)));
}

TEST_F(MatchResultsTest, ALossCostsALifeUnlessSubscribed) {
  Data().profile.VersusLives = 1;
  Data().purchases.userHasActiveSubscription = true;
  Data().results.SaveLastMp({});
  EXPECT_EQ(Data().profile.VersusLives, 1);

  Data().purchases.userHasActiveSubscription = false;
  Data().results.SaveLastMp({});
  Data().results.SaveLastMp({});
  EXPECT_EQ(Data().profile.VersusLives, 0);
  EXPECT_EQ(Sent("Player_Lost_All_Vs_Lives").size(), 2u);
}

TEST_F(MatchResultsTest, EachTierIsReportedOnceAndNoneLiesBeyondTheLast) {
  Progression& progress = Data().progress;
  progress.SetTier(true);
  progress.SetTier(true);
  progress.selectedTier = 0;
  progress.SetTier(true);
  EXPECT_EQ(progress.GetTier(), 2);
  progress.SetTier(true);
  EXPECT_EQ(Sent("Cur_Max_Level"), json({1, 2}));

  progress.SetMaxTier();
  progress.SetTier(true);
  EXPECT_EQ(progress.GetTier(), 12);
  EXPECT_EQ(progress.GetSkillToLvlUp(), 3440);
}

TEST_F(MatchResultsTest, SkillEarnedBelowTheReachedTierIsDroppedUnlessLocked) {
  Progression& progress = Data().progress;
  Data().CurLangScores().tier = 3;
  progress.SetSkill(50);
  progress.lockTierChange = true;
  progress.AddSkill(5);
  Data().results.SaveLastSp({});
  EXPECT_EQ(OnDisk().English.skill, 50);

  progress.lockTierChange = false;
  Data().results.SaveLastSp({});
  EXPECT_EQ(OnDisk().English.skill, 0);
}

TEST_F(MatchResultsTest, TrapsCountAsKilledOnlyInClassicSoloPlay) {
  Data().curScene = SceneIndex::Match;
  const auto meet = [](MatchMode mode, TrapKind trap) {
    MatchMode::Current() = mode;
    Data().traps.TrapSeen(trap);
    Data().traps.TrapKilled(trap, /*saveToDisk=*/true);
  };
  meet({GameModeKind::Classic}, TrapKind::Ghost);
  meet({GameModeKind::Zen}, TrapKind::Bomb);
  meet({.GameMode = GameModeKind::Classic, .IsMultiplayer = true}, TrapKind::Ice);
  Restart();

  EXPECT_TRUE(Prefs::HasKey("killedEye") && Prefs::HasKey("seenBomb"));
  EXPECT_TRUE(Data().traps.ShownTrapTuto(TrapType::Eye));
  EXPECT_FALSE(Data().traps.ShownTrapTuto(TrapType::Bomb));
  EXPECT_FALSE(Data().traps.HasSeen(TrapType::Ice));
}

TEST_F(MatchResultsTest, ReportsNameTheKindOfMatch) {
  MatchReports& reports = Data().reports;
  MatchMode::Current() = {GameModeKind::Classic};
  reports.GetBadgesData(std::array{BadgeId::Wildcard, BadgeId::Double, BadgeId::CreditCard});
  reports.GameOverAnalyticsSp(10, 1);
  MatchMode::Current() = {.GameMode = GameModeKind::Zen, .onChallenge = true};
  reports.GameOverAnalyticsSp(20, 2);
  reports.LogChallengeEvent(ChallengeType::TavomiSaysOnlyWords, 20, 2);
  reports.GameOverAnalyticsMp(30, 3, /*friendMatch=*/true);

  EXPECT_EQ(Sent("Solo_Match_Badge_Usage"), json::parse(R"([{"Equipped": 3, "Used": 1}])"));
  EXPECT_EQ(Sent("Interactive_Tuto_8_Game_Over_Open").size(), 1u);
  EXPECT_EQ(Sent("Solo_Matches_With_Badges").size(), 1u);
  EXPECT_EQ(Sent("Match_Ended"), json::parse(R"([{"Match_Type": "Dictation", "Score": 20, "Match_Time": 2},
                                                 {"Match_Type": "Friendmatch", "Score": 30, "Match_Time": 3}])"));
}

}  // namespace
}  // namespace tavomi
