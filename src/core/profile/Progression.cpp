/*
 * Keeps the tier and skill of the current language. The tier has two sides: the reached one is
 * stored with the language's scores, while selectedTier lives here and may lie below it. Going up
 * pulls the reached tier along once the selection gets there. Changes stay in memory until
 * somebody saves, except in the two debugging methods, which save by themselves.
 */
#include "core/profile/Progression.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

/// Reports each tier once in the life of an installation.
void SendTierReachedEvent(int tier) {
  // The mark is shared by all languages: once tier 3 is reported, reaching 3 in another language
  // sends nothing.
  if (tier <= Prefs::GetInt(pref::kLastTierReachedEvent)) return;
  AnalyticsManager::SetUserProperty(Taxonomy::UserProperty::Cur_Max_Level, tier);
  Prefs::SetInt(pref::kLastTierReachedEvent, tier);
  Prefs::Save();
}

}  // namespace

int Progression::GetTier() const { return data_.CurLangScores().tier; }

void Progression::SetTier(bool up) {
  selectedTier = std::clamp(selectedTier + (up ? 1 : -1), 0, kMaxTier);
  // With 5 reached and 3 selected, a step up selects 4 and stops here. The third step selects 6
  // and raises the reached tier to 6.
  if (!up || selectedTier < GetTier()) return;
  data_.CurLangScores().tier = selectedTier;
  SendTierReachedEvent(selectedTier);
}

void Progression::CommitTier() {
  SetTier(true);
  // The skill is cleared even when the reached tier did not move.
  SetSkill(0);
}

void Progression::SetMaxTier() {
  selectedTier = data_.CurLangScores().tier = kMaxTier;
  data_.SaveData();
}

float Progression::GetSkill() const { return data_.CurLangScores().skill; }

void Progression::SetSkill(float skill) { data_.CurLangScores().skill = skill; }

void Progression::AddSkill(float delta) {
  if (!lockTierChange) data_.CurLangScores().skill += delta;
}

float Progression::GetSkillToLvlUp() const {
  // The clamp keeps a tier outside the range from reading past the table.
  return static_cast<float>(kSkillPerLvl[std::clamp(GetTier(), 0, kMaxTier)]);
}

void Progression::CheckForSkillReset() {
  if (lockTierChange || selectedTier >= GetTier()) return;
  log::Debug("Resetting skill to zero");
  SetSkill(0);
}

void Progression::GameStartSkill(int tierStart) {
  SkillStart = GetSkill();
  TierStart = tierStart;
}

void Progression::SetSkillToCachedAtStart(std::optional<float> newSkillStart) {
  // A given value replaces the noted start, so later calls without one return to it as well.
  SkillStart = newSkillStart.value_or(SkillStart);
  SetSkill(SkillStart);
}

void Progression::FlushPlayerProgression() {
  // Without this key, RewardFirstMatch gives its badge again after the next solo match.
  Prefs::DeleteKey(pref::kFirstRun);
  Prefs::DeleteKey(pref::kProfileOutlivedPrefs);
  data_.traps.FlushTrapSeenData();

  const auto reset = [](LangScoreData& scores) {
    scores.tier = 0;
    scores.skill = 0;
  };
  reset(data_.profile.English);
  std::ranges::for_each(data_.profile.LangData, reset);
  selectedTier = 0;

  Prefs::Save();
  data_.SaveData();
}

}  // namespace tavomi
