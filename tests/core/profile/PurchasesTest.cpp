#include "ProfileFixture.h"

namespace tavomi {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Pair;
using enum StoreItemCode;

using PurchasesTest = test::ProfileFixture;

TEST_F(PurchasesTest, CoinsAndBadgesAreSavedAtOnce) {
  Purchases& purchases = Data().purchases;
  Data().profile.TotalScore = 999'000;
  purchases.PurchasedTavocoins(TAVOCOINS_5K);
  purchases.PurchasedTavocoins(TAVOCOINS_TIER2);
  EXPECT_EQ(OnDisk().TotalScore, 999'999);
  EXPECT_EQ(Sent("Tavocoins_Purchased"), json::array({1250}));

  purchases.PurchasedBadge(BADGE_TANK);
  purchases.PurchasedBadge(BADGE_TANK);
  purchases.FreeBadgeTypes = {BadgeId::Shield};
  EXPECT_THAT(OnDisk().OwnedBadges, ElementsAre(BADGE_TANK));
  EXPECT_TRUE(purchases.FreeOrOwnedBadge(BadgeId::Tank) && purchases.FreeOrOwnedBadge(BadgeId::Shield));
  EXPECT_FALSE(purchases.OwnedBadge(BadgeId::Shield));

  // The fists are sold under codes of their own, which are not their numbers.
  Data().profile.OwnedBadges = {BADGE_GLOVE, StoreItemCode{12}};
  EXPECT_TRUE(purchases.OwnedBadge(BadgeId::Punch));
  EXPECT_FALSE(purchases.OwnedBadge(BadgeId::Knuckles));
}

TEST_F(PurchasesTest, OnlyTheOpenScreenIsTold) {
  Purchases& purchases = Data().purchases;
  std::vector<StoreItemCode> store;
  std::vector<std::pair<bool, StoreItemCode>> lobby;
  purchases.CompletedInStore.Connect(listener, [&](StoreItemCode item) { store.push_back(item); });
  purchases.CompletedInLobby.Connect(
      listener, [&](bool success, StoreItemCode item) { lobby.emplace_back(success, item); });
  Data().profile.VersusLives = 0;

  for (const SceneIndex scene : {SceneIndex::Store, SceneIndex::VersusLobby, SceneIndex::MainMenu}) {
    Data().curScene = scene;
    purchases.PurchasedTavocoins(TAVOCOINS_TIER1);
    purchases.PurchasedSpecial(SUBSCRIPTION_UNLIMITED);
    purchases.PurchaseFailed(USER_CANCELLED);
  }
  EXPECT_THAT(store, ElementsAre(TAVOCOINS_TIER1, SUBSCRIPTION_UNLIMITED, USER_CANCELLED));
  EXPECT_THAT(lobby, ElementsAre(Pair(true, SUBSCRIPTION_UNLIMITED), Pair(false, USER_CANCELLED)));
  EXPECT_TRUE(Data().UserHasLives());
}

TEST_F(PurchasesTest, AdViewsAreNotReportedOnceAdsAreRemoved) {
  Data().reports.LogAdView(9);
  Data().reports.AdsAreRemoved = {listener, [] { return true; }};
  Data().reports.LogAdView(1);
  EXPECT_EQ(Sent("Rewarded_Ad_Banner_Action"),
            json::parse(R"([{"Action": "Watch_Ad", "Ad_ID": "Versus_Extra_Life"}])"));
}

TEST(StoreItemCode, IsReadFromItsNameOrNumber) {
  EXPECT_EQ(StringCodeToEnum(NameOf(BADGE_TANK)), BADGE_TANK);
  EXPECT_EQ(StringCodeToEnum("2002"), SUBSCRIPTION_UNLIMITED);
  for (const char* unknown : {"6", "5x", ""}) EXPECT_EQ(StringCodeToEnum(unknown), NONE);
}

}  // namespace
}  // namespace tavomi
