#include "drive/Veteran.h"

#include "core/PrefKeys.h"
#include "core/profile/Migrations.h"
#include "core/profile/ProfileFormat.h"
#include "core/profile/SaveFile.h"
#include "core/profile/TrapRecords.h"
#include "engine/base/MainQueue.h"
#include "platform/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/PrefStore.h"
#include "platform/commerce/LocalConsent.h"

namespace tavomi::drive {
namespace {

constexpr auto kVeteranPrefs = std::to_array<std::pair<const char*, int>>({
    {pref::kCurVersion, kDataVersion},
    {pref::kIsFirstSession, 1},
    {pref::kUserOver13, 1},
    {pref::kGdprConsent, 1},
    {pref::kAskedWritePerms, 1},
    {pref::kFirstSignIn, 1},
    {pref::kFirstRun, pref::kStageBadgeUsed},
    {pref::kTutoLang, 1},
    {pref::kTutoEnded, 1},
    {pref::kTutoTankActive, 2},
    {pref::kVsTuto, 2},
    {pref::kShownBetBlob, 1},
});

/// The first match, and the one that teaches badges.
constexpr int kTutorialMatches = 2;

void WritePrefs(const std::filesystem::path& file) {
  MainQueue unused;
  PrefStore prefs(file, unused);
  if (!prefs.StartedBlank()) return;
  for (const auto& [key, value] : kVeteranPrefs) prefs.Set(key, value);
  for (const TrapKind kind : kTrapsByTier) {
    for (const char* prefix : {pref::kSeenPrefix, pref::kKilledPrefix})
      prefs.Set(TrapKey(prefix, *TrapTypeOf(kind)), 1);
  }
}

void WriteConsent(const std::filesystem::path& file) {
  MainQueue unused;
  PrefStore consent(file, unused);
  if (consent.StartedBlank()) consent.Set(LocalConsent::kAnswerKey, 1);
}

void WriteSave(const std::filesystem::path& file) {
  if (exists(file)) return;
  TavomiData profile{.TsGames = kTutorialMatches, .TotalG = kTutorialMatches};
  profile.BadgesDataB[BadgeIndex(BadgeId::Tank)] = true;
  files::WriteAtomically(file, WriteProfile(profile));
}

}  // namespace

void MakeVeteran(const std::filesystem::path& dataDir) {
  const DataFolderLock lock(dataDir);
  WritePrefs(dataDir / PrefStore::kFileName);
  WriteConsent(dataDir / LocalConsent::kFileName);
  WriteSave(dataDir / SaveFile::kFileName);
}

}  // namespace tavomi::drive
