#include "board/rules/Scoring.h"

#include <iterator>

namespace tavomi {
namespace {

/// Flat for words of up to three letters, and a parabola from there on.
struct LengthCurve {
  float shortWord, square, linear, constant;

  // The order of the operations decides which way a half rounds.
  float At(int length) const {
    const auto l = static_cast<float>(length);
    return length <= 3 ? shortWord : l * l * square + l * linear + constant;
  }
};

constexpr LengthCurve kPlain{1, 0.0371f, -0.197f, 1.26f};
constexpr LengthCurve kDouble{1.45f, 0.0579f, -0.388f, 2.09f};
constexpr LengthCurve kQuad{1.85f, 0.075f, -0.525f, 2.75f};

constexpr float kTierBonus[] = {0,     0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f,
                                0.35f, 0.4f,  0.5f, 0.6f,  0.7f, 0.8f};

}  // namespace

float WordLengthMultiplier(int length) { return kPlain.At(length); }

float CoinMultiplier(int length, float valueSum, CoinBadge badge) {
  if (badge == CoinBadge::None) return 0;
  return valueSum * (badge == CoinBadge::Quad ? kQuad : kDouble).At(length) - valueSum * kPlain.At(length);
}

WordScore ScoreWord(float valueSum, int length, CoinBadge badge, int bonusTier) {
  const float points = valueSum * WordLengthMultiplier(length);
  const float rate = bonusTier >= 0 && bonusTier < std::ssize(kTierBonus) ? kTierBonus[bonusTier] : 0;
  return {points, points + CoinMultiplier(length, valueSum, badge) + points * rate};
}

}  // namespace tavomi
