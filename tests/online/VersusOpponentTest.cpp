#include "online/versus/VersusOpponent.h"

#include <gmock/gmock.h>

namespace tavomi::test {
namespace {

TEST(VersusOpponentTest, ALossCostsALifeOnlyWithoutASubscriptionAndNeverGoesBelowNone) {
  struct Case {
    SubscriptionKind subscription;
    int lives, left;
  };
  for (const Case c : {Case{SubscriptionKind::None, 2, 1}, Case{SubscriptionKind::None, 0, 0},
                       Case{SubscriptionKind::Monthly, 2, 2}, Case{SubscriptionKind::Unlimited, 1, 1}}) {
    VersusOpponent opponent;
    opponent.card = {.lives = c.lives, .subscription = c.subscription};
    opponent.Lost();
    EXPECT_EQ(opponent.card.lives, c.left) << static_cast<int>(c.subscription) << " with " << c.lives;
  }
}

TEST(VersusOpponentTest, EachReadyStartsTheScoreAndTheBadgesAfresh) {
  VersusOpponent opponent;
  opponent.GetReady({.coins = 30, .badges = {BadgeId::Tank, BadgeId::Shield}});
  opponent.Update({.changed = {}, .score = 40});
  opponent.Update({.changed = {}, .score = std::nullopt});
  EXPECT_EQ(opponent.curOpScore, 40);

  opponent.GetReady({.coins = 12, .badges = {}});
  EXPECT_EQ(opponent.MaxOpCoins, 12);
  EXPECT_TRUE(opponent.opBadges.empty());
  EXPECT_EQ(opponent.curOpScore, 0);
}

}  // namespace
}  // namespace tavomi::test
