/*
 * Weighs a word's base points by how the match's scoring speed compares with the pace its tier
 * expects.
 */
#include "match/tiers/SkillRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/profile/TavomiData.h"

namespace tavomi {
namespace {

constexpr std::array<float, kMaxTier + 1> kSkillRest{0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f,
                                                     0.9f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
constexpr float kWarmUpSeconds = 60;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

}  // namespace

float SkillRest(int tier) { return kSkillRest[std::clamp(tier, 0, kMaxTier)]; }

float WordCredit(int points, const SkillPace& pace) {
  const auto base = static_cast<float>(points);
  // Both values are divisors below; without them the word earns its bare points.
  if (pace.MinForRush <= 0 || pace.secondsPlayed <= 0) return base;

  const auto seconds = static_cast<float>(pace.secondsPlayed);
  const float speed = static_cast<float>(pace.ScoreNoBonus) / (seconds * SkillRest(pace.tier));
  const float fullness = static_cast<float>(pace.ObjsCount) / static_cast<float>(pace.MinForRush);
  // After the first minute, 10 points at half the pace earn 10 * sin(45°) = 7.1. At 1.5 times the
  // pace, with half of MinForRush on the board, the factor is 1.5 + 2 * 0.5 = 2.5, so they earn
  // 25.
  const float factor = speed < 1 ? std::sin(speed * kQuarterTurn) : speed + 2 * std::max(0.f, 1 - fullness);
  // At 30 s the weight is 1 - cos(45°) = 0.29.
  const float weight = seconds < kWarmUpSeconds ? 1 - std::cos(seconds / kWarmUpSeconds * kQuarterTurn) : 1;
  return base + (factor - 1) * base * weight;
}

}  // namespace tavomi
