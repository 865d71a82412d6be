#include <gtest/gtest.h>

#include "badges/cards/MoreBadgeInfoHandler.h"
#include "core/Language.h"
#include "core/badges/Catalogue.h"
#include "e2e/Player.h"
#include "engine/scene/World.h"

namespace tavomi::test {
namespace {

MoreBadgeInfoHandler& CardOfTheMenu(Player& player) {
  player.WaitFor("Language");
  return *World::Get().FindAll<MoreBadgeInfoHandler>().at(0);
}

TEST(InfoCardTest, EveryCardFitsInEveryLanguage) {
  for (const LanguageInfo& language : kLanguages) {
    Player player({.veteran = true, .locale = std::string(language.iso)});
    MoreBadgeInfoHandler& card = CardOfTheMenu(player);
    const auto read = [&](auto subject) {
      ASSERT_TRUE(card.ShowMoreInfo(subject));
      player.Step(0.4f);
      player.ExpectFlawless();
      player.Tap("InfoCardClose");
      player.Step(0.4f);
    };
    for (const BadgeId badge : kAllBadges) read(badge);
    for (const TrapKind trap : kTrapsByTier) read(*TrapTypeOf(trap));
  }
}

TEST(InfoCardTest, ACardThatIsForcedOutInMidSlideClosesOnceAndStaysAway) {
  Player player({.veteran = true});
  MoreBadgeInfoHandler& card = CardOfTheMenu(player);
  int closes = 0;
  card.ShowMoreInfo(BadgeId::Tank, {.seconds = 0.3f, .delay = 0.5f});
  card.onClosed = {card, [&] { ++closes; }};
  card.DimissMoreInfo();
  player.Step(0.1f);
  EXPECT_TRUE(card.BadgeInfoOut()) << "the ordinary close waits for the slide";

  card.ForceDismiss();
  card.ForceDismiss();
  player.Step(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(card.BadgeInfoOut());
  EXPECT_TRUE(player.CanTap("Play"));
}

}  // namespace
}  // namespace tavomi::test
