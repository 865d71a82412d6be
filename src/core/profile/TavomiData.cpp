#include "core/profile/TavomiData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavomi {
namespace {

void ClampScores(LangScoreData& scores) {
  scores.tier = std::clamp(scores.tier, 0, kMaxTier);
  if (!std::isfinite(scores.skill)) scores.skill = 0;
}

}  // namespace

LangScoreData& TavomiData::ScoresOf(LangCode lang) {
  if (lang == LangCode::English || !IsLanguage(lang)) return English;
  const auto found = std::ranges::find(LangData, lang, &LangScoreData::lang);
  return found != LangData.end() ? *found : LangData.emplace_back(LangScoreData{.lang = lang});
}

const LangScoreData* TavomiData::FindScores(LangCode lang) const {
  if (lang == LangCode::English) return &English;
  const auto found = std::ranges::find(LangData, lang, &LangScoreData::lang);
  return found != LangData.end() ? &*found : nullptr;
}

int TavomiData::HighestTier() const {
  int highest = English.tier;
  for (const LangScoreData& scores : LangData) highest = std::max(highest, scores.tier);
  return highest;
}

void TavomiData::AddOwnedBadge(StoreItemCode code) {
  if (std::ranges::count(OwnedBadges, code) == 0) OwnedBadges.push_back(code);
}

void TavomiData::AddCoins(std::int64_t amount) {
  TotalScore = static_cast<int>(std::clamp<std::int64_t>(TotalScore + amount, 0, kMaxTavocoins));
}

void TavomiData::Clamp() {
  MaxBadges = std::clamp(MaxBadges, 1, kMaxBadgeSlots);
  VersusLives = std::clamp(VersusLives, 0, kMaxVersusLives);
  TotalScore = std::clamp(TotalScore, 0, kMaxTavocoins);
  VersusExp = std::clamp(VersusExp, 0, kMaxTavocoins);
  ClampScores(English);
  std::ranges::for_each(LangData, ClampScores);
}

void AddToTotal(int& total, std::int64_t amount) {
  using Limits = std::numeric_limits<int>;
  total = static_cast<int>(std::clamp<std::int64_t>(total + amount, Limits::min(), Limits::max()));
}

bool IsPermanentQuitter(const TavomiData& profile) {
  constexpr int kFewestMatchesJudged = 3;
  constexpr int kMatchesOfARegular = 25;
  constexpr int kMatchesPerToleratedQuit = 5;

  const std::int64_t matches = std::int64_t{profile.Crowns} + profile.TmLost;
  if (matches < kFewestMatchesJudged) return false;
  if (matches >= kMatchesOfARegular)
    return matches < std::int64_t{kMatchesPerToleratedQuit} * profile.Chickens;

  // Newcomers are forgiven more: from 79 quits at 3 matches down to 20 at 24.
  const auto n = static_cast<float>(matches);
  return 0.1f * (n * n) - 5.5f * n + 95 < static_cast<float>(profile.Chickens);
}

}  // namespace tavomi
