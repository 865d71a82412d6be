#include "core/time/TimeFixture.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CooldownsTest : test::TimeFixture {
  static std::vector<BadgeId>& Free() { return Data().purchases.FreeBadgeTypes; }

  static void Give(Gift gift, BadgeId badge) {
    Free().push_back(badge);
    if (gift == Gift::RandomBadge) return Data().gifts.OnRandomGiftBadgeGiven(badge);
    Data().gifts.OnSpecificGiftBadgeGiven(badge);
  }
};

TEST_F(CooldownsTest, AGiftBadgeIsFreeForHalfAnHourAcrossARestart) {
  AnswerWithTheTime();
  Give(Gift::RandomBadge, BadgeId::Knuckles);
  EXPECT_TRUE(Data().gifts.CanHaveNew(Gift::Tavocoins));

  Restart();
  Pass(1799);
  AnswerWithTheTime();
  Gifts& gifts = Data().gifts;
  gifts.CheckBadgeGiftsState();
  EXPECT_THAT(Free(), ElementsAre(BadgeId::Knuckles));
  EXPECT_EQ(gifts.CurBadgeGiven(Gift::RandomBadge), BadgeId::Knuckles);
  EXPECT_EQ(gifts.SecsUntilNew(Gift::RandomBadge), 1);

  Pass(1);
  gifts.CheckBadgeGiftsState();
  EXPECT_THAT(Free(), IsEmpty());
  EXPECT_TRUE(gifts.CanHaveNew(Gift::RandomBadge));
}

TEST_F(CooldownsTest, WithoutTheServerNoGiftIsRestoredOrOffered) {
  AnswerWithTheTime();
  Give(Gift::SpecificBadge, BadgeId::Tank);
  Data().gifts.OnTavocoinsGiftGiven();

  Restart();
  Pass(100'000);
  utcMilliseconds = trueMilliseconds;
  AnswerNothing();
  EXPECT_THAT(Free(), IsEmpty());
  EXPECT_FALSE(Data().gifts.CanHaveNew(Gift::Tavocoins));
  EXPECT_EQ(Data().gifts.SecsUntilNew(Gift::SpecificBadge), 1800);
}

TEST_F(CooldownsTest, AnOldGiftGoesWithoutTakingARunningOneAlong) {
  AnswerWithTheTime();
  Give(Gift::RandomBadge, BadgeId::Tank);
  Pass(1800);
  Give(Gift::RandomBadge, BadgeId::Chomp);
  EXPECT_THAT(Free(), ElementsAre(BadgeId::Chomp));

  Pass(1800);
  Give(Gift::SpecificBadge, BadgeId::Chomp);
  Data().gifts.CheckBadgeGiftsState();
  EXPECT_TRUE(Data().purchases.FreeOrOwnedBadge(BadgeId::Chomp));
  Pass(1800);
  Data().gifts.CheckBadgeGiftsState();
  EXPECT_THAT(Free(), IsEmpty());
}

TEST_F(CooldownsTest, ChallengeAdsAreThreeMinutesApartAndWaitToBeTried) {
  ChallengeAdCooldown ad;
  const auto dueAfter = [&](int seconds) {
    Pass(seconds);
    ad.CheckChallengeAd();
    return ad.ShowChallengeAd();
  };
  EXPECT_FALSE(dueAfter(1000));
  EXPECT_FALSE(dueAfter(180));
  EXPECT_TRUE(dueAfter(1));
  EXPECT_TRUE(dueAfter(1));
  ad.ChallengeAdShown();
  EXPECT_FALSE(dueAfter(100));
  EXPECT_TRUE(dueAfter(80));
}

}  // namespace
}  // namespace tavomi
