#pragma once

namespace tavomi {

/// What a versus match is played with. Quick-match rooms are listed under this number.
enum class GameVariation : int { Plain = 1, Bets = 2, Badges = 3, BetsAndBadges = 4 };

constexpr bool HasBets(GameVariation variation) {
  return variation == GameVariation::Bets || variation == GameVariation::BetsAndBadges;
}

constexpr bool HasBadges(GameVariation variation) {
  return variation == GameVariation::Badges || variation == GameVariation::BetsAndBadges;
}

}  // namespace tavomi
