/*
 * Checks the store, from its price and card rules to whole purchases. The store tests open the
 * scene once ads and prices are ready, buy by tapping a product's button and its confirmations,
 * and then look at the button texts, the saved profile and the game's purchase data. Do commands
 * make the shop fail or move the clock, and Restart or Kill shows what was saved. Cancelled and
 * failed purchases, expiry, free trials and coin gifts are covered, and the last test walks
 * through the screens in seven languages.
 */
#include <gmock/gmock.h>

#include "core/profile/DataControl.h"
#include "e2e/Player.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "store/daily/DailyCard.h"
#include "store/purchases/Catalogue.h"
#include "store/purchases/PurchaseManager.h"
#include "support/ServerProcess.h"
#include "widgets/Button.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stepped after an ad has been started, to let it run to its end.
constexpr float kAdSeconds = 6;
constexpr double kDay = 24 * 60 * 60;

/// By the time that ads and prices are ready.
void OpenStore(Player& player, const std::string& tab = "OffersTab") {
  player.Step(6);
  player.Do("open Store");
  player.Tap(tab);
}

Json Profile(Player& player, const std::string& member) { return player.Do("profile")["profile"][member]; }

std::string TextOf(Player& player, const std::string& control) { return player.WaitFor(control)["text"]; }

void Buy(Player& player, const std::string& product) {
  player.Tap("Buy" + product);
  // The monthly subscription has a confirmation of its own before the shop's.
  if (product == "SUBSCRIPTION_MONTH") player.Tap("ConfirmSubscription");
  player.Tap("ConfirmPurchase");
  // Gives the game a moment to handle the purchase before the caller looks at the result.
  player.Step(0.1f);
}

TEST(StoreRulesTest, ColoursTheCurrencySignByCharacters) {
  EXPECT_EQ(FormattedPrice("$0.99"), " <color=#58F99D>$</color>0.99");
  // The letters stay plain and the space after them is coloured, with another space put in front.
  EXPECT_EQ(FormattedPrice("CHF 1.00"), "CHF <color=#58F99D> </color>1.00");
  // The rouble sign takes three bytes in UTF-8, so cutting by bytes would tear it apart.
  EXPECT_EQ(FormattedPrice("149₽ "), "149 <color=#58F99D>₽</color> ");
  EXPECT_EQ(FormattedPrice("12.99"), "12.99");
  EXPECT_EQ(FormattedPrice("€1,9"), "€1,9");
}

TEST(StoreRulesTest, TheDailyCardsHaveTheirOdds) {
  std::map<int, int> draws;
  // The highest draw is included. The expected counts add up to 30 + 60 + 10 + 1 = 101, so the
  // draws run from 0 to 100 and the 100 coins come up for one of them.
  for (int draw = 0; draw <= kHighestDailyDraw; ++draw) ++draws[DailyCoinsFor(draw)];
  EXPECT_EQ(draws, (std::map<int, int>{{10, 30}, {20, 60}, {50, 10}, {100, 1}}));
}

TEST(StoreTest, SellsEveryProductAndRestoresAllButCoins) {
  Player player({.veteran = true});
  OpenStore(player);
  for (const char* special : {"SPECIAL_REMOVEADS", "SUBSCRIPTION_MONTH", "SUBSCRIPTION_UNLIMITED"}) {
    Buy(player, special);
    EXPECT_EQ(TextOf(player, std::string("Buy") + special), "Owned");
  }
  player.Tap("CoinsTab");
  for (const StoreItemCode pack : kCoinPacks) Buy(player, NameOf(pack));
  player.WaitForText("+ 10");
  player.WaitForText("$9.99");
  // The packs together; the special offers bought before them add no coins.
  EXPECT_EQ(Profile(player, "TotalScore"), 14'000);
  player.Tap("BadgesTab");
  for (const StoreItemCode badge : kSoldBadges) {
    // Scrolls until the badge's button can be tapped. The limit keeps a badge that is not there
    // from looping forever; the purchase below then fails the test.
    for (int turns = 0; turns < 10 && !player.CanTap("Buy" + NameOf(badge)); ++turns) {
      player.Do("wheel 270 600 -1");
      player.Step(1);
    }
    Buy(player, NameOf(badge));
    EXPECT_FALSE(player.CanTap("Try" + NameOf(badge)));
  }
  player.ExpectFlawless();

  // Empties the saved list of badges, so that after the restart they can come back only by
  // restoring.
  player.Do("set OwnedBadges []");
  player.Restart();
  OpenStore(player);
  // Owned without restoring, since only the badges were taken from the profile.
  EXPECT_EQ(TextOf(player, "BuySPECIAL_REMOVEADS"), "Owned");
  EXPECT_EQ(player.Do("ads")["shown"], Json::array());
  EXPECT_THAT(Profile(player, "OwnedBadges"), IsEmpty());
  player.Tap("RestorePurchases");
  player.Tap("CoinsTab");
  EXPECT_EQ(Profile(player, "OwnedBadges").size(), kSoldBadges.size());
  player.Tap("FreeCoins");
  // Restoring paid out no pack a second time: the 15 are the free coins, which come here without
  // time for an ad.
  EXPECT_EQ(Profile(player, "TotalScore"), 14'015);
}

TEST(StoreTest, AnOwnedOrUnpricedProductsButtonIsTheSameGreyInBothThemes) {
  const auto colours = [](const std::string& control) {
    // Nothing checks that the control exists, so the store must be open on its tab before this is
    // called.
    const Button& button = *World::Get().Find(control)->Get<Button>();
    return std::pair(button.Face().Get<RoundedRect>()->color, button.Caption().color);
  };
  const std::pair off(Color::Bytes(35, 35, 35), Color::Bytes(127, 127, 127));
  Player player({.veteran = true});
  OpenStore(player);
  Buy(player, "SPECIAL_REMOVEADS");
  for (const int theme : {0, 1}) {
    SCOPED_TRACE(theme);
    player.Do(fmt::format("pref themeMode {}", theme));
    // The restart makes the game start with the theme just set, so the buttons are built in it.
    player.Restart();
    OpenStore(player);
    EXPECT_EQ(TextOf(player, "BuySPECIAL_REMOVEADS"), "Owned");
    EXPECT_EQ(colours("BuySPECIAL_REMOVEADS"), off);
    EXPECT_NE(colours("BuySUBSCRIPTION_UNLIMITED").first, off.first) << "one for sale";
  }
  player.Restart();
  player.Do("purchases init-fails");
  OpenStore(player);
  EXPECT_EQ(TextOf(player, "BuySUBSCRIPTION_UNLIMITED"), "N/A");
  EXPECT_EQ(colours("BuySUBSCRIPTION_UNLIMITED"), off);
}

TEST(StoreTest, OnlyAFailureShowsTheErrorPanelAndNeitherGrants) {
  Player player({.veteran = true});
  OpenStore(player);
  player.Tap("BuySPECIAL_REMOVEADS");
  player.WaitFor("CancelPurchase");
  // Backing out of the shop's confirmation is a cancellation and no failure, so no error panel may
  // follow.
  player.Back();
  player.Step(1);
  EXPECT_FALSE(player.CanTap("CloseStoreError"));

  player.Do("purchases payment-fails");
  Buy(player, "SUBSCRIPTION_MONTH");
  player.Tap("CloseStoreError");
  EXPECT_FALSE(Data().purchases.HasSubscription());
  EXPECT_NE(TextOf(player, "BuySPECIAL_REMOVEADS"), "Owned");

  player.Do("purchases restore-fails");
  player.Tap("RestorePurchases");
  player.WaitFor("CloseStoreError");
  EXPECT_TRUE(TitleState::Get().disableTouches());
  // The panel is still open when the scene is loaded anew. The block on title touches must go with
  // it, or the title would stay dead.
  player.Do("open Store");
  EXPECT_FALSE(TitleState::Get().disableTouches());
}

TEST(StoreTest, AStoreThatFailedToStartIsStartedByTheNextPurchase) {
  Player player({.veteran = true});
  player.Do("purchases init-fails");
  OpenStore(player, "CoinsTab");
  EXPECT_EQ(TextOf(player, "BuyTAVOCOINS_TIER1"), "N/A");
  // Called directly, as the first attempt has to come while the shop still fails to start.
  PurchaseManager::Instance().BuyItem(StoreItemCode::BADGE_CREDITCARD);
  player.Tap("CloseStoreError");

  player.Do("purchases ok");
  PurchaseManager::Instance().BuyItem(StoreItemCode::BADGE_CREDITCARD);
  // Asked for while the first purchase is under way, so it is dropped: one confirmation, one
  // badge.
  PurchaseManager::Instance().BuyItem(StoreItemCode::BADGE_TANK);
  player.Tap("ConfirmPurchase");
  player.Step(1);
  EXPECT_THAT(Data().profile.OwnedBadges, ElementsAre(StoreItemCode::BADGE_CREDITCARD));
}

TEST(StoreTest, ATileOpensItsInfoCardWhichTheBackKeyClosesBeforeLeaving) {
  Player player({.veteran = true});
  OpenStore(player, "BadgesTab");
  player.Tap("InfoBADGE_DOUBLE");
  player.Step(1);
  // The info card covers the tile, so its button cannot be reached until the card is closed.
  EXPECT_FALSE(player.CanTap("BuyBADGE_DOUBLE"));

  player.Back();
  player.Step(1);
  EXPECT_EQ(player.Look()["scene"], "Store");
  EXPECT_TRUE(player.CanTap("BuyBADGE_DOUBLE"));
  player.Back();
  player.WaitForScene("titlescreen");
  player.ExpectFlawless();
}

TEST(StoreTest, TheMonthlySubscriptionRunsOut) {
  Player player({.veteran = true});
  OpenStore(player);
  Buy(player, "SUBSCRIPTION_MONTH");
  // The restarts add up: 29 days in, the subscription still runs; 2 more make 31 and it is over.
  for (const auto& [days, active] : {std::pair(29, true), std::pair(2, false)}) {
    player.Restart(days * kDay);
    player.Step(1);
    EXPECT_EQ(Data().purchases.HasSubscription(), active);
  }
}

TEST(StoreTest, AKillLosesNeitherAPurchaseNorAGift) {
  // A process of its own lets the game be killed without ending the test. Its state is then read
  // through commands and not from Data().
  Player player({.veteran = true, .ownProcess = true});
  OpenStore(player, "CoinsTab");
  player.Tap("FreeCoins");
  player.Step(kAdSeconds);
  player.Kill();
  player.Restart();
  EXPECT_EQ(Profile(player, "TotalScore"), 15);

  OpenStore(player, "CoinsTab");
  // The wait for the next free coins has outlived the kill too.
  EXPECT_TRUE(player.Sees("Come back later"));
  player.Tap("BuyTAVOCOINS_TIER1");
  player.Tap("ConfirmPurchase");
  // No Step after the confirmation, so the game dies before it has had time to run on.
  player.Kill();
  // 15 + 500 = 515 at both starts: the first must not lose the purchase and the second must not
  // pay it out again.
  for (int start = 0; start < 2; ++start) {
    player.Restart();
    player.Step(1);
    EXPECT_EQ(Profile(player, "TotalScore"), 515);
  }
}

TEST(StoreGiftsTest, ABadgeIsFreeForHalfAnHourAndThenAnotherCanBeTried) {
  const ServerProcess server;
  Player player({.veteran = true, .server = server.Url()});
  OpenStore(player, "BadgesTab");
  const auto tryBadge = [&](const std::string& badge) {
    player.Tap("Try" + badge);
    player.Step(1);
    player.Tap("WatchAd");
  };
  tryBadge("BADGE_WILDCARD");
  // An ad closed early earns nothing, but it can be watched again from the same card.
  player.Tap("CloseAd");
  player.WaitForText("That didn't work");
  player.Step(1);
  EXPECT_THAT(Data().purchases.FreeBadgeTypes, IsEmpty());
  player.Tap("WatchAd");
  player.Step(kAdSeconds + 5);
  EXPECT_THAT(Data().purchases.FreeBadgeTypes, ElementsAre(BadgeId::Wildcard));
  // Accepts 29:50 to 29:59, as a few of the stepped seconds fall after the ad.
  EXPECT_THAT(TextOf(player, "TryBADGE_WILDCARD"), testing::StartsWith("29:5"));
  player.Tap("TryBADGE_DOUBLE");
  player.Step(1);
  // While one badge is on trial, no other can be started.
  EXPECT_FALSE(player.CanTap("WatchAd"));

  // 1780 seconds by the clock and 30 by stepping make 1810, past the 1800 of the trial, which so
  // runs out while the store is open.
  player.Do("clock 1780");
  player.Do("open Store");
  player.Step(30);
  player.Tap("BadgesTab");
  EXPECT_EQ(TextOf(player, "TryBADGE_WILDCARD"), "Try it");
  tryBadge("BADGE_DOUBLE");
  player.Step(kAdSeconds);
  EXPECT_THAT(Data().purchases.FreeBadgeTypes, ElementsAre(BadgeId::Double));
}

TEST(StoreTest, EveryTextFitsInEveryLanguage) {
  for (const char* locale : {"en_US", "es_ES", "ru_RU", "pt_BR", "fr_FR", "de_DE", "it_IT"}) {
    SCOPED_TRACE(locale);
    Player player({.locale = locale, .size = "450x1000"});
    // The order is a path through the game: a control appears once those before it have been dealt
    // with. The screen is checked before each tap, so what the last tap leaves behind is not.
    for (const char* control :
         {"Over13", "AcceptConsent", "", "BuySUBSCRIPTION_MONTH", "ConfirmSubscription", "ConfirmPurchase",
          "CoinsTab", "FreeCoins", "CloseAd", "BadgesTab", "TryBADGE_DOUBLE", "DismissOffer"}) {
      if (*control == '\0') {
        OpenStore(player);
        continue;
      }
      player.WaitFor(control);
      player.Step(1);
      player.ExpectFlawless();
      player.Tap(control);
    }
  }
}

}  // namespace
}  // namespace tavomi::test
