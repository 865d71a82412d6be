#include "core/time/TimeFixture.h"

namespace tavomi {
namespace {

using LivesTest = test::TimeFixture;

TEST(RefillAfter, GivesALifeForEachHalfHour) {
  EXPECT_EQ(RefillAfter(1, 1799), (Refill{1, 1}));
  EXPECT_EQ(RefillAfter(1, 2700), (Refill{2, 900}));
  EXPECT_EQ(RefillAfter(0, 3600), (Refill{2, 1800}));
  EXPECT_EQ(RefillAfter(2, 2700), (Refill{3, 1800}));
  EXPECT_EQ(RefillAfter(0, 200'000'000'000), (Refill{3, 1800}));
  // A countdown that some clock started in the future starts now.
  EXPECT_EQ(RefillAfter(1, -100), (Refill{1, 1800}));
}

TEST_F(LivesTest, ComeBackWhileTheGameRunsAndWhileItIsClosed) {
  AnswerWithTheTime();
  for (int loss = 0; loss < 3; ++loss) Data().LoseVersusLife();
  Pass(2700);
  EXPECT_EQ(Data().lives.CheckLivesRefill(), 900);
  EXPECT_EQ(OnDisk().VersusLives, 1);

  Restart();
  Pass(2000);
  EXPECT_EQ(Data().lives.CheckLivesRefill(), -1);
  AnswerWithTheTime();
  EXPECT_EQ(OnDisk().VersusLives, 2);
  EXPECT_EQ(Data().lives.GetSecToNextRefill(), 1600);

  Data().lives.LifeRefilled();
  Data().lives.LifeRefilled();
  EXPECT_EQ(OnDisk().VersusLives, 3);
}

TEST_F(LivesTest, ComeBackOfflineByTheBootClockWhileTheServerIsTriedAgain) {
  AnswerNothing();
  Data().profile.VersusLives = 1;
  utcMilliseconds += 86'400'000;
  EXPECT_EQ(Data().lives.CheckLivesRefill(), 1800);
  EXPECT_EQ(Data().profile.VersusLives, 1);

  AnswerNothing();
  Pass(4000);
  EXPECT_EQ(Data().lives.CheckLivesRefill(), 1400);
  EXPECT_EQ(Data().profile.VersusLives, 3);
  AnswerWithTheTime();
  EXPECT_TRUE(Data().serverTime.GotConnection());
  EXPECT_FALSE(Data().serverTime.InOfflineMode());
}

TEST_F(LivesTest, LeavingCostsALifeTheBetAndAMark) {
  AnswerWithTheTime();
  Data().AddTavocoins(80);
  Data().lives.ILeftEarly(false, 50);
  Data().purchases.userHasActiveSubscription = true;
  Data().lives.ILeftEarly(true, 50);

  const TavomiData saved = OnDisk();
  EXPECT_EQ(saved.VersusLives, 2);
  EXPECT_EQ(saved.TotalScore, 0);
  EXPECT_EQ(saved.Chickens, 2);
  EXPECT_EQ(saved.TmLost, 1);
  EXPECT_TRUE(Data().UserIsChicken(false));
  EXPECT_FALSE(Data().UserIsChicken(true));
}

TEST_F(LivesTest, TheQuitterPenaltyGrowsOutlastsARestartAndRunsOut) {
  AnswerWithTheTime();
  for (int quit = 0; quit < 3; ++quit) {
    EXPECT_EQ(Data().quitter.IsTempChicken(), quit == 2);
    Data().quitter.AddToTempChicken();
    Pass(10 * 60);
  }
  Restart();
  AnswerWithTheTime();
  Pass(55 * 60 - 1);
  EXPECT_TRUE(Data().quitter.IsTempChicken());
  Data().quitter.AddToTempChicken();
  Pass(1);
  Data().quitter.AddToTempChicken();
  EXPECT_FALSE(Data().quitter.IsTempChicken());
}

}  // namespace
}  // namespace tavomi
