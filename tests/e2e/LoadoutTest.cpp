#include <gtest/gtest.h>

#include "badges/loadout/DotsHandler.h"
#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "e2e/AtLoadout.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/World.h"
#include "online/MultiplayerController.h"
#include "widgets/Dimmer.h"
#include "widgets/Panels.h"

namespace tavomi::test {
namespace {

using enum BadgeId;
using Badges = std::vector<BadgeId>;

TEST(LoadoutTest, ReservesCoinsSwapsRivalsAndHandsTheRestToTheMatch) {
  AtLoadout player({.coins = 80, .slots = 4, .unlocked = {Wildcard, Tank, Chomp, Shield, Pinball}});
  for (const BadgeId badge : {Wildcard, Tank, Chomp}) player.TapCard(badge);
  EXPECT_EQ(player.Equipped(), (Badges{Wildcard, Tank, Chomp}));
  EXPECT_TRUE(player.Sees("40"));

  player.TapCard(Pinball);
  EXPECT_EQ(player.Equipped(), (Badges{Wildcard, Chomp, Pinball}));
  EXPECT_EQ(player.Manager().loadout.PointsToSpend(), 15);
  player.TapCard(Shield);
  EXPECT_EQ(player.Equipped().size(), 3u) << "It costs 40";

  player.Tap("BadgeSlot2");
  player.TapCard(Wildcard);
  player.TapCard(Shield);
  EXPECT_EQ(player.Equipped(), (Badges{Pinball, Shield}));
  player.ExpectFlawless();

  player.Tap("LoadoutDone");
  player.Tap("DismissOffer");
  player.WaitForPlay();
  EXPECT_EQ(player.Equipped(), (Badges{Pinball, Shield}));
  EXPECT_EQ(Data().profile.TotalScore, 80);
}

TEST(LoadoutTest, ASwipeTurnsThePageAndPicksNothing) {
  AtLoadout player({.coins = 100, .unlocked = {Tank}});
  const Vec2 tank = CentreOf(player.WaitFor("Card5"));
  player.Swipe(tank, tank + Vec2(50, 0));
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("Card5"));
  for (const auto& [by, card] : {std::pair{100, "Card18"}, {100, "Card5"}, {-100, "Card18"}}) {
    player.Swipe(tank, tank + Vec2(by, 0));
    player.Step(0.5f);
    EXPECT_TRUE(player.CanTap(card));
  }
  EXPECT_TRUE(player.Equipped().empty());
}

TEST(LoadoutTest, SellsSlotsForCoinsThatAreNotReserved) {
  AtLoadout player({.coins = 205, .unlocked = {Wildcard, Tank}});
  player.TapCard(Tank);
  player.TapCard(Wildcard);
  EXPECT_TRUE(player.Sees("No free slots"));
  player.WaitForText("Tap a locked slot");

  player.Tap("BadgeSlot2");
  player.WaitForText("Not enough");
  player.Tap("UnlockMain");
  EXPECT_EQ(Data().profile.MaxBadges, 1);

  player.Tap("BadgeSlot1");
  player.Step(0.6f);
  player.Tap("BadgeSlot2");
  player.Tap("Unlock");
  player.Tap("UnlockMain");
  player.WaitFor("LoadoutDone");
  EXPECT_EQ(CountEvents(player, "Badge_Slot_Purchased"), 1);
  player.Restart();
  EXPECT_EQ(Data().profile.MaxBadges, 2);
  EXPECT_EQ(Data().profile.TotalScore, 5);
}

TEST(LoadoutTest, ExplainsEveryLockedBadgeInEveryLanguage) {
  for (const char* locale : {"en_US", "es_ES", "ru_RU", "pt_BR", "fr_FR", "de_DE", "it_IT"}) {
    SCOPED_TRACE(locale);
    AtLoadout player({.locale = locale});
    for (const BadgeId badge : kAllBadges) {
      player.TapCard(badge);
      player.WaitFor("UnlockMain");
      EXPECT_TRUE(player.Sees(BadgeUnlockDesc(badge)));
      player.ExpectFlawless();
      player.Back();
      player.Step(0.4f);
    }
    EXPECT_TRUE(player.Equipped().empty());
  }
}

TEST(LoadoutTest, SellsTheCreditCard) {
  AtLoadout player({});
  player.TapCard(CreditCard);
  player.Tap("UnlockMain");
  player.Tap("CancelPurchase");
  player.Tap("UnlockMain");
  player.Tap("ConfirmPurchase");
  player.WaitFor("LoadoutDone");
  player.TapCard(CreditCard);
  EXPECT_EQ(player.Equipped(), Badges{CreditCard});
  EXPECT_TRUE(player.Sees("OWNED"));
}

TEST(LoadoutTest, BoughtBadgesAreAvailableInVersusToo) {
  AtLoadout player({.coins = 0,
                    .slots = 2,
                    .owned = {StoreItemCode::BADGE_CREDITCARD, StoreItemCode::BADGE_GLOVE},
                    .versus = true});
  player.TapCard(Punch);
  player.TapCard(CreditCard);
  EXPECT_EQ(player.Equipped(), (Badges{Punch, CreditCard}));
  EXPECT_EQ(player.Manager().loadout.PointsToSpend(), 0);
}

TEST(LoadoutTest, ANewBadgeOpensItsInfoCardOnce) {
  AtLoadout player({.coins = 100, .fresh = {Chomp}});
  player.TapCard(Chomp);
  EXPECT_EQ(CountEvents(player, "Badge_Tuto_Panel_Open"), 1);
  player.Restart();
  EXPECT_FALSE(Data().profile.UnlockedTags[BadgeIndex(Chomp)]);
}

TEST(LoadoutTest, TheBackButtonLeavesWithoutCharging) {
  AtLoadout player({.coins = 100, .unlocked = {Double}});
  player.TapCard(Double);
  player.Tap("LoadoutBack");
  player.WaitForScene("titlescreen");
  EXPECT_EQ(Data().profile.TotalScore, 100);
}

TEST(LoadoutTest, VersusLocksTheChoiceAtThreeAndGetsReadyByItself) {
  AtLoadout player({.coins = 100, .unlocked = {Tank}, .versus = true});
  const MultiplayerController& versus = MultiplayerController::Instance();
  player.Step(24.5f);
  player.Tap("Boost");
  player.Step(3);
  EXPECT_TRUE(player.Sees("Time’s up"));
  EXPECT_FALSE(player.CanTap("WatchAd"));
  EXPECT_FALSE(player.CanTap("Card5"));
  player.Step(2.5f);
  EXPECT_FALSE(versus.IamReady);
  player.Step(1);
  EXPECT_TRUE(versus.IamReady);
}

TEST(LoadoutTest, VersusWaitsForTheOpponent) {
  AtLoadout player({.coins = 100, .unlocked = {Tank}, .versus = true});
  EXPECT_FALSE(player.CanTap("LoadoutBack"));
  player.TapCard(Tank);
  player.Tap("LoadoutDone");
  player.Step(2);
  EXPECT_TRUE(player.Sees("Waiting"));
  EXPECT_FALSE(player.CanTap("BadgeSlot1"));
  EXPECT_FALSE(gameConstructor::Current()->state.DoneB);

  MultiplayerController::Instance().events.DoneSelectingVersusBadges.Emit(false);
  player.WaitForPlay();
  EXPECT_EQ(player.Equipped(), Badges{Tank});
}

TEST(LoadoutTest, APullDownPanelOpensByATapAndSnapsAfterADrag) {
  AtLoadout player({});
  Object& handle = AddPanel(player.Manager().GetObject(), "Handle", {0, 880}, {200, 100});
  handle.Add<DotsHandler>(DotsHandler::Parts{});
  player.Tap("Handle");
  for (const auto& [pixelsUp, restsAt] : {std::pair{20, 596}, {50, 880}, {-200, 596}}) {
    player.Step(0.5f);
    const Vec2 from = CentreOf(player.WaitFor("Handle"));
    player.Swipe(from, from - Vec2(0, pixelsUp));
    player.Step(0.5f);
    EXPECT_EQ(handle.position.y, restsAt);
  }
}

TEST(OpeningTest, TheSecondMatchTeachesBadgesWithALentTank) {
  AtLoadout player({.fresh = {Tank}, .stage = 2});
  player.WaitFor("BadgeTutoNext");
  EXPECT_FALSE(player.CanTap("Card1"));
  player.ExpectFlawless();
  player.Tap("BadgeTutoNext");
  player.Tap("TutoMoreInfo");
  player.Tap("InfoCardClose");
  for (const char* step : {"BadgeTutoEnd", "TutoTank", "TutoPlay"}) player.Tap(step);
  player.WaitForPlay();

  EXPECT_EQ(player.Equipped(), Badges{Tank});
  EXPECT_TRUE(gameConstructor::Current()->state.WillShowBadgeTutoPop);
  const Json prefs = player.Do("prefs")["prefs"];
  EXPECT_EQ(prefs["TutoTankActive"], 1);
  EXPECT_EQ(prefs["FirstRun"], 3);
}

/// How dark the screen is behind what covers it: the shades that are out, one over another.
float Shade() {
  float through = 1;
  for (const Dimmer* dimmer : World::Get().FindAll<Dimmer>()) {
    if (dimmer->GetObject().IsActiveInHierarchy())
      through *= 1 - dimmer->GetObject().Get<RoundedRect>()->color.a;
  }
  return 1 - through;
}

// The lesson's tank card opens over the lesson's own shade and the loadout's cards over theirs, equally dark.
TEST(OpeningTest, EveryCardOfTheLoadoutDarkensItAsMuch) {
  float underTheTank = 0;
  {
    AtLoadout lesson({.fresh = {Tank}, .stage = 2});
    lesson.Tap("BadgeTutoNext");
    lesson.Tap("TutoMoreInfo");
    lesson.Step(1.5f);
    underTheTank = Shade();
  }
  EXPECT_GT(underTheTank, 0.3f);

  AtLoadout player({.unlocked = {Tank}});
  player.TapCard(Tank);
  player.Tap("MoreInfo");
  player.Step(1.5f);
  EXPECT_NEAR(Shade(), underTheTank, 0.01f);
}

TEST(OpeningTest, TheFirstMatchAndZenStartByThemselves) {
  for (const LoadoutSetup& setup : {LoadoutSetup{.stage = 1}, LoadoutSetup{.mode = GameModeKind::Zen}}) {
    AtLoadout player(setup);
    player.WaitForPlay();
    EXPECT_FALSE(player.CanTap("BadgeSlot1"));
  }
}

}  // namespace
}  // namespace tavomi::test
