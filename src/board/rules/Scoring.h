#pragma once

namespace tavomi {

/// The badge that multiplies a word's points.
enum class CoinBadge { None, Double, Quad };

struct WordScore {
  /// The letters' values times the length factor.
  float points = 0;
  /// With the badge's extra and the tier's bonus.
  float total = 0;
};

float WordLengthMultiplier(int length);

/// What the badge adds to a word of that length whose letters are worth `valueSum`.
float CoinMultiplier(int length, float valueSum, CoinBadge badge);

/// `bonusTier` is the tier whose bonus applies; tier 0 has none.
WordScore ScoreWord(float valueSum, int length, CoinBadge badge, int bonusTier);

}  // namespace tavomi
