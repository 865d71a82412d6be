/*
 * Upgrades stored data step by step, in rising order of version. MigrateData notes the version
 * reached after each step, so a step that was cut short runs again next time and a finished one
 * does not. ConvertOldAchievements stands apart from the version number and has a preference of
 * its own as its mark.
 */
#include "core/profile/Migrations.h"

#include <fmt/format.h>

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr int kVersionWithNewScoring = 110;
constexpr int kVersionWithBundledDictionaries = kDataVersion;

struct OldAchievement {
  const char* key;
  BadgeId badge;
};

constexpr std::array<OldAchievement, 3> kOldAchievements{{
    {pref::kOldLucky, BadgeId::GetLucky},
    {pref::kOldBrass, BadgeId::Knuckles},
    {pref::kOldPinballed, BadgeId::Pinball},
}};

void ResetHighscores(DataControl& data) {
  // Only the scores go back to 0; the words, tiles and coins in the records stay.
  const auto reset = [](LangScoreData& scores) { scores.bestSolo.score = scores.bestVersus.score = 0; };
  reset(data.profile.English);
  std::ranges::for_each(data.profile.LangData, reset);
  data.profile.NoBadgeP = 0;
  data.SaveData();
}

/// Deletes the dictionaries that used to be downloaded into the data folder.
void FlushLangBundles() {
  const Platform& platform = Platform::Get();
  std::error_code error;
  // When both paths lead to the same folder, deleting would remove the dictionaries the game
  // itself uses.
  if (std::filesystem::equivalent(platform.dataDir, platform.assetsDir, error)) return;

  for (const LanguageInfo& language : kLanguages) {
    if (language.code == LangCode::English) continue;
    // A file that is not there is no error, so a report means that a deletion really failed. The
    // loop then goes on with the next language.
    std::filesystem::remove(platform.dataDir / language.dictionaryFile, error);
    if (error) crash::Notify(fmt::format("Cannot delete {}: {}", language.dictionaryFile, error.message()));
  }
}

}  // namespace

void MigrateData(DataControl& data) {
  // Read once, before either step changes it: from version 100 both steps run, from 120 just the
  // second, from 165 none.
  const int lastOpenedVersion = Prefs::GetInt(pref::kCurVersion);
  if (lastOpenedVersion < kVersionWithNewScoring) {
    if (!Prefs::HasKey(pref::kProfileOutlivedPrefs)) ResetHighscores(data);
    Prefs::SetInt(pref::kCurVersion, kVersionWithNewScoring);
  }
  if (lastOpenedVersion < kVersionWithBundledDictionaries) {
    FlushLangBundles();
    Prefs::SetInt(pref::kCurVersion, kVersionWithBundledDictionaries);
  }
}

void ConvertOldAchievements(DataControl& data) {
  if (Prefs::HasKey(pref::kCheckedBadges)) return;
  // Marked before the work, so the conversion is tried once at most.
  Prefs::SetInt(pref::kCheckedBadges, 1);

  bool converted = false;
  for (const auto& [key, badge] : kOldAchievements) {
    if (Prefs::GetInt(key) != 1) continue;
    data.profile.BadgesDataB[BadgeIndex(badge)] = true;
    converted = true;
  }
  if (converted) data.SaveData();
}

}  // namespace tavomi
