/*
 * Turns two preferences and a coin count into the variation to ask for and, if either is Any, the
 * list of those that will do.
 */
#include "versus/lobby/VersusPreference.h"

namespace tavomi {
namespace {

constexpr int kSmallestBet = 5;

}  // namespace

VariationSearch ChooseVariations(VersusPreference bets, VersusPreference badges, int coins) {
  using enum GameVariation;
  const bool withBadges = badges != VersusPreference::Off;
  // Coins count only without badges: bets On, badges Off and 3 coins give Plain.
  const bool withBets = bets != VersusPreference::Off && (withBadges || coins >= kSmallestBet);
  const GameVariation primary = withBadges ? (withBets ? BetsAndBadges : Badges) : (withBets ? Bets : Plain);

  VariationSearch search{primary, {}};
  if (bets != VersusPreference::Any && badges != VersusPreference::Any) return search;
  // This order puts the primary first: bets On with badges Any gives BetsAndBadges, then Bets.
  for (const GameVariation variation : {BetsAndBadges, Badges, Bets, Plain}) {
    const bool betsSuit = HasBets(variation) == withBets || (withBets && bets == VersusPreference::Any);
    const bool badgesSuit = HasBadges(variation) == withBadges || badges == VersusPreference::Any;
    if (betsSuit && badgesSuit) search.list.push_back(variation);
  }
  return search;
}

}  // namespace tavomi
