#include <gmock/gmock.h>

#include "badges/BadgeBar.h"
#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "core/time/Gifts.h"
#include "e2e/AtLoadout.h"

namespace tavomi::test {
namespace {

using enum BadgeId;

void Watch(Player& player, std::string_view button) {
  player.Tap(button);
  player.WaitFor("CloseAd");
  player.WaitUntil("the end of the ad", [&] { return !player.CanTap("CloseAd"); });
  player.Step(1.5f);
}

void Skip(Player& player, std::string_view button) {
  player.Tap(button);
  player.Tap("CloseAd");
  player.Step(1.5f);
}

TEST(BadgeOffersTest, TheBoostIsOfferedAfterDoneAndSurvivesASkippedAd) {
  AtLoadout player({.coins = 100, .unlocked = {Tank}});
  const BadgeBar& bar = player.Manager().bar;
  player.TapCard(Tank);
  player.Tap("Boost");
  player.WaitFor("WatchAd");
  player.Back();
  player.Tap("LoadoutDone");

  Skip(player, "WatchAd");
  EXPECT_EQ(bar.CooldownMultiplier, 1);
  EXPECT_FALSE(gameConstructor::Current()->state.DoneB);
  Watch(player, "WatchAd");
  player.WaitForPlay();
  EXPECT_EQ(bar.CooldownMultiplier, kBoostedCooldown);
  EXPECT_EQ(Data().profile.TotalScore, 100);
}

TEST(BadgeOffersTest, NoBoostIsOfferedForBadgesWithoutACooldown) {
  AtLoadout player({.coins = 100, .unlocked = {Double}});
  player.TapCard(Double);
  player.Tap("LoadoutDone");
  player.WaitForPlay();
  EXPECT_EQ(Data().profile.TotalScore, 80);
}

TEST(BadgeOffersTest, LendsOneRandomAndOnePickedBadge) {
  AtLoadout player({.slots = 3});
  Skip(player, "GiftWatch");
  EXPECT_TRUE(player.Equipped().empty());
  Watch(player, "GiftWatch");
  ASSERT_EQ(player.Equipped().size(), 1u);
  EXPECT_TRUE(IsGiftable(player.Equipped()[0]));
  EXPECT_FALSE(player.CanTap("GiftWatch"));

  player.TapCard(Punch);
  Watch(player, "UnlockGift");
  EXPECT_EQ(player.Equipped().back(), Punch);
  EXPECT_TRUE(player.Sees("29:5"));
  player.ExpectFlawless();

  player.TapCard(Knuckles);
  player.WaitFor("UnlockMain");
  EXPECT_FALSE(player.CanTap("UnlockGift"));
}

TEST(BadgeOffersTest, ARandomGiftWithNothingLeftToDrawIsNotCelebrated) {
  std::vector<StoreItemCode> everyBadge;
  for (const BadgeId badge : kAllBadges) everyBadge.push_back(BadgeNumToStoreCode(badge));
  AtLoadout player({.slots = 3, .owned = everyBadge});
  Watch(player, "GiftWatch");
  EXPECT_TRUE(player.Equipped().empty());
  EXPECT_FALSE(player.CanTap("GiftWatch"));
  EXPECT_THAT(player.Do("sounds").dump(), testing::Not(testing::HasSubstr("loadout/lucky")));
  EXPECT_THAT(player.Do("reports").dump(), testing::HasSubstr("Failed to get a giftable badge number"));
}

TEST(BadgeOffersTest, WithoutAdsTheBoostAndTheGiftsComeAtOnce) {
  AtLoadout player({.unlocked = {Shield}, .adsRemoved = true});
  EXPECT_EQ(player.Manager().bar.CooldownMultiplier, kBoostedCooldown);
  player.TapCard(Shield);
  EXPECT_TRUE(player.Equipped().empty());
  player.Tap("GiftWatch");
  player.Step(1);
  EXPECT_EQ(player.Equipped(), std::vector{Shield});
  EXPECT_TRUE(player.Do("ads")["shown"].empty());
}

void Lose(Player& player) {
  player.Do("match classic");
  player.Do("lay a a a a a a a a a");
  player.Do("drop plain 1 a");
  player.Do("drop plain 1 a");
  player.WaitFor("WatchAd", 200);
  EXPECT_EQ(player.Look()["timeScale"], 0);
}

TEST(BadgeOffersTest, TheLastChanceGoesOnAfterAFinishedAd) {
  Player player({.veteran = true});
  Lose(player);
  Skip(player, "WatchAd");
  Watch(player, "WatchAd");
  player.Step(4);
  const Json look = player.Look();
  EXPECT_EQ(look["over"], false);
  EXPECT_EQ(look["timeScale"], 1);
  EXPECT_FALSE(MatchMode::Current().OnContinuePanel);
}

TEST(BadgeOffersTest, TheBackKeyDeclinesTheLastChanceOnceAndTakesThePopupAway) {
  Player player({.veteran = true});
  Lose(player);
  for (int press = 0; press < 3; ++press) {
    player.Back();
    player.Step(0.5f);
  }
  EXPECT_EQ(player.Look()["over"], true);
  EXPECT_FALSE(player.CanTap("WatchAd"));
  EXPECT_EQ(CountEvents(player, "Last_Chance_Panel_Action"), 1);
  player.Step(2);
  EXPECT_FALSE(MatchMode::Current().OnContinuePanel);
}

}  // namespace
}  // namespace tavomi::test
