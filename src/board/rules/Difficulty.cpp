#include "board/rules/Difficulty.h"

#include <limits>
#include <numeric>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace tavomi {
namespace {

constexpr int kNever = std::numeric_limits<int>::max();
constexpr int kFirstTrapAt = 60;
constexpr int kFullBoard = 64;
constexpr int kZenMinForRush = 18;
/// From here on all tiers share one curve.
constexpr double kLongMatchMinutes = 9.8;
constexpr float kPi = std::numbers::pi_v<float>;

struct TierRules {
  // The spawn interval lies between a lower bound, for an empty board, and an upper one.
  float lowerBase, upperSolo, upperVersus, speedUp, lowerSlope;
  int minForRush;
  /// When a second, third and fourth trap of a kind are allowed, and when a magnet is.
  std::array<int, 3> capRisesAt;
  int magnetAt;
  /// The delay between traps at the start, after six minutes and after ten.
  float LowLim, FastLim, fastestLim;
};

// clang-format off
constexpr TierRules kTiers[] = {
    { 0.50f, 4.5f, 4.5f, 0.1350f, -0.0350f, 16, {360, kNever, kNever}, kNever, 60, 60, 60},
    { 0.45f, 4.2f, 4.2f, 0.1239f, -0.0298f, 16, {330, kNever, kNever}, kNever, 55, 50, 50},
    { 0.40f, 3.9f, 3.9f, 0.1128f, -0.0246f, 16, {300,    480, kNever}, kNever, 50, 42, 42},
    { 0.35f, 3.6f, 3.6f, 0.1017f, -0.0194f, 18, {280,    420, kNever}, kNever, 45, 36, 30},
    { 0.30f, 3.3f, 3.3f, 0.0906f, -0.0142f, 19, {260,    360,    480}, kNever, 40, 30, 24},
    { 0.25f, 3.0f, 3.0f, 0.0795f, -0.0090f, 20, {240,    330,    450},    120, 35, 24, 20},
    { 0.20f, 2.7f, 2.7f, 0.0684f, -0.0038f, 20, {210,    300,    420},    120, 30, 18, 16},
    { 0.15f, 2.4f, 2.4f, 0.0573f,  0.0014f, 20, {180,    280,    390},     90, 25, 16, 12},
    { 0.10f, 2.1f, 2.1f, 0.0462f,  0.0066f, 20, {150,    260,    360},     90, 20, 12,  9},
    { 0.05f, 1.8f, 1.8f, 0.0351f,  0.0118f, 20, {120,    240,    330},     60, 15,  9,  5},
    { 0.00f, 1.5f, 1.6f, 0.0240f,  0.0170f, 20, { 90,    210,    300},     60, 12,  5,  3},
    {-0.05f, 1.2f, 1.4f, 0.0129f,  0.0222f, 20, { 90,    180,    240},     60, 10,  3,  2},
    {-0.10f, 0.9f, 1.2f, 0.0018f,  0.0274f, 20, { 90,    150,    180},     60,  8,  2,  1},
};
// clang-format on

bool IsTier(int tier) { return tier >= 0 && tier < std::ssize(kTiers); }
const TierRules& RulesOf(int tier) { return kTiers[IsTier(tier) ? tier : 0]; }

float Between(float from, float to, float share) { return from + (to - from) * std::clamp(share, 0.f, 1.f); }

/// Each tier up to the sixth adds one kind.
std::vector<TrapKind> KindsOf(int tier) {
  constexpr TrapKind kDrawOrder[] = {TrapKind::Ice,    TrapKind::Big, TrapKind::Ghost,
                                     TrapKind::Magnet, TrapKind::Spy, TrapKind::Bomb};
  std::vector<TrapKind> kinds;
  for (const TrapKind kind : kDrawOrder) {
    if (std::ranges::find(kTrapsByTier, kind) - kTrapsByTier.begin() < tier) kinds.push_back(kind);
  }
  return kinds;
}

float Weight(int placed, int fewestPlaced) {
  if (fewestPlaced < 1) return placed < 1 ? 3 : 1;
  return static_cast<float>(std::max(0, 100 - 20 * (placed - fewestPlaced)));
}

}  // namespace

SpawnRate NextSpawnRate(SpawnRate last, Pace pace, int tier, float seconds, int tiles) {
  if (tiles < last.MinForRush) return {kRushInterval, last.MinForRush};

  const float minutes = seconds / 60;
  const float swing = 0.5f * std::cos(minutes * kPi / 0.9f);
  const float fill = static_cast<float>(tiles) / kFullBoard;
  if (pace == Pace::Zen) return {Between(0.4f * (2 + swing), 2 + swing, fill), kZenMinForRush};

  if (minutes > kLongMatchMinutes) {
    const float halfPeriod = minutes > 17 ? 0.64f : 2.28f - 0.09f * minutes;
    const float upper = 0.5f + 0.1f * std::cos(minutes * kPi / halfPeriod);
    return {Between(0.75f * upper, upper, fill), last.MinForRush};
  }

  const TierRules& rules = RulesOf(tier);
  const float upperBase = pace == Pace::Versus ? rules.upperVersus : rules.upperSolo;
  const float upper = upperBase + swing - rules.speedUp * std::pow(minutes, 1.43f);
  const float lower = rules.lowerBase + rules.lowerSlope * minutes + 0.5f * upper;
  return {Between(std::max(lower, 0.3f), std::max(upper, 0.35f), fill), rules.minForRush};
}

int TrapCap(int tier, int seconds) {
  if (!IsTier(tier) || seconds < kFirstTrapAt) return 0;
  return 1 + static_cast<int>(
                 std::ranges::count_if(kTiers[tier].capRisesAt, [&](int at) { return seconds >= at; }));
}

bool MagnetAllowed(int tier, int seconds) { return seconds >= RulesOf(tier).magnetAt; }

TrapKind GetTrapChance(int tier, int seconds, const TrapCensus& census) {
  if (seconds < kFirstTrapAt - 1 || tier == 0 || !IsTier(tier)) return TrapKind::Letter;

  const std::vector<TrapKind> kinds = KindsOf(tier);
  int fewest = kNever;
  for (const TrapKind kind : kinds) fewest = std::min(fewest, census[kind].balance);
  std::vector<float> sums;
  sums.reserve(kinds.size());
  for (const TrapKind kind : kinds) sums.push_back(Weight(census[kind].balance, fewest));
  std::partial_sum(sums.begin(), sums.end(), sums.begin());

  const auto drawn = std::ranges::upper_bound(sums, Rng().Float(0, sums.back()));
  return drawn == sums.end() ? kinds.back() : kinds[drawn - sums.begin()];
}

float TrapDelay(int tier, int seconds) {
  const TierRules& rules = RulesOf(tier);
  const auto played = static_cast<float>(seconds);
  return played < 360 ? Between(rules.LowLim, rules.FastLim, played / 360)
                      : Between(rules.FastLim, rules.fastestLim, (played - 360) / 240);
}

}  // namespace tavomi
