#include "core/time/TimeFixture.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 3000-01-01 00:00 UTC: a server whose clock has run far ahead. Its time is taken like any other.
constexpr std::int64_t kFarAhead = 32'503'680'000'000;

struct ClockAheadTest;

/// Something that a server far ahead stamps, and how the game must take it once the true time is back: as
/// though it had just happened.
struct Stamped {
  const char* what;
  std::function<void(ClockAheadTest&)> farAhead, thenTrue;
};

void PrintTo(const Stamped& stamped, std::ostream* out) { *out << stamped.what; }

struct ClockAheadTest : test::TimeFixture, testing::WithParamInterface<Stamped> {
  static std::vector<BadgeId>& Free() { return Data().purchases.FreeBadgeTypes; }
  static int Lives() { return Data().profile.VersusLives; }

  /// A gift that runs out half an hour after the true time is back, and not before.
  void ExpectAFreshCooldown(Gift gift) {
    AnswerWithTheTime();
    Gifts& gifts = Data().gifts;
    gifts.CheckBadgeGiftsState();
    EXPECT_EQ(gifts.SecsUntilNew(gift), Gifts::kCooldownSeconds);
    if (gift != Gift::Tavocoins) {
      EXPECT_THAT(Free(), ElementsAre(BadgeId::Knuckles));
    }
    Pass(Gifts::kCooldownSeconds - 1);
    EXPECT_FALSE(gifts.CanHaveNew(gift));
    Pass(1);
    gifts.CheckBadgeGiftsState();
    EXPECT_TRUE(gifts.CanHaveNew(gift));
    EXPECT_THAT(Free(), IsEmpty());
  }
};

TEST_P(ClockAheadTest, WhatItStampedCountsAsDoneWhenTheTrueTimeCameBack) {
  const std::int64_t trueTime = trueMilliseconds;
  trueMilliseconds = kFarAhead;
  AnswerWithTheTime();
  GetParam().farAhead(*this);

  Restart();
  trueMilliseconds = trueTime;
  GetParam().thenTrue(*this);
}

const Stamped kStamps[] = {
    {"a life lost",
     [](ClockAheadTest&) {
       Data().LoseVersusLife();
       Data().SaveData();
     },
     [](ClockAheadTest& t) {
       t.AnswerWithTheTime();
       EXPECT_EQ(Data().lives.CheckLivesRefill(), kSecondsPerLife);
       t.Pass(kSecondsPerLife);
       Data().lives.CheckLivesRefill();
       EXPECT_EQ(ClockAheadTest::Lives(), 3);
     }},
    // The lives came back by that clock, and the next is lost before the true time has come.
    {"lives refilled",
     [](ClockAheadTest& t) {
       Data().profile.VersusLives = 2;
       Data().SaveData();
       StoreStamp(pref::kStampOfLastLifeRefill, 2'000'000'000'000);
       t.Restart();
       t.AnswerWithTheTime();
       EXPECT_EQ(ClockAheadTest::Lives(), 3);
     },
     [](ClockAheadTest& t) {
       Data().LoseVersusLife();
       EXPECT_EQ(Data().lives.CheckLivesRefill(), -1);
       t.AnswerWithTheTime();
       EXPECT_EQ(Data().lives.GetSecToNextRefill(), kSecondsPerLife);
       t.Pass(2 * 86'400);
       EXPECT_EQ(Data().lives.CheckLivesRefill(), kSecondsPerLife);
       EXPECT_EQ(t.OnDisk().VersusLives, 3);
     }},
    {"a random gift badge",
     [](ClockAheadTest&) {
       ClockAheadTest::Free().push_back(BadgeId::Knuckles);
       Data().gifts.OnRandomGiftBadgeGiven(BadgeId::Knuckles);
     },
     [](ClockAheadTest& t) { t.ExpectAFreshCooldown(Gift::RandomBadge); }},
    {"a chosen gift badge",
     [](ClockAheadTest&) {
       ClockAheadTest::Free().push_back(BadgeId::Knuckles);
       Data().gifts.OnSpecificGiftBadgeGiven(BadgeId::Knuckles);
     },
     [](ClockAheadTest& t) { t.ExpectAFreshCooldown(Gift::SpecificBadge); }},
    {"free coins", [](ClockAheadTest&) { Data().gifts.OnTavocoinsGiftGiven(); },
     [](ClockAheadTest& t) { t.ExpectAFreshCooldown(Gift::Tavocoins); }},
    // Two quits in a row: 25 minutes of it.
    {"the quitter's mark",
     [](ClockAheadTest&) {
       Data().quitter.AddToTempChicken();
       Data().quitter.AddToTempChicken();
     },
     [](ClockAheadTest& t) {
       t.AnswerWithTheTime();
       EXPECT_TRUE(Data().quitter.IsTempChicken());
       t.Pass(25 * 60 - 1);
       EXPECT_TRUE(Data().quitter.IsTempChicken());
       t.Pass(1);
       EXPECT_FALSE(Data().quitter.IsTempChicken());
     }},
};

INSTANTIATE_TEST_SUITE_P(Stamps, ClockAheadTest, testing::ValuesIn(kStamps),
                         [](const testing::TestParamInfo<Stamped>& info) {
                           std::string name = info.param.what;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace tavomi
