#include "core/profile/SaveFile.h"

#include <algorithm>
#include <system_error>

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "core/profile/ProfileFormat.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "platform/base/Files.h"
#include "platform/nrbf/Value.h"

namespace tavomi {
namespace {

/// The one badge whose unlock is a purchase.
constexpr std::size_t kCreditCard = BadgeIndex(BadgeId::CreditCard);

std::filesystem::path SavePath() { return Platform::Get().dataDir / SaveFile::kFileName; }

std::optional<TavomiData> ReadSave() {
  try {
    if (!std::filesystem::exists(SavePath())) return std::nullopt;
    return ReadProfile(files::ReadText(SavePath()));
  } catch (const std::runtime_error& error) {
    files::MoveAside(SavePath());
    crash::Notify(fmt::format("Failed to deserialize the tavomi data at the LoadData function. Reason: {}",
                              error.what()));
    return std::nullopt;
  }
}

}  // namespace

bool SaveFile::LoadData() {
  std::optional<TavomiData> saved = ReadSave();
  foundAtStart_ = saved.has_value();
  if (!saved) {
    WipeDataWeb();
    return false;
  }
  data_.profile = std::move(*saved);
  AssertTavomiData();
  data_.traps.GetTrapSeenData();
  data_.IsChicken = IsPermanentQuitter(data_.profile);
  return true;
}

void SaveFile::SaveData() {
  try {
    files::WriteAtomically(SavePath(), BdataToArray());
  } catch (const std::system_error& error) {
    crash::Notify(error.what());
    // The last save stays whole, and the next one that succeeds writes everything since.
    log::Error("Progress could not be saved, and is lost if the game ends before a save succeeds: {}",
               error.what());
    Saved.Emit(false);
    return;
  }
  Saved.Emit(true);
}

void SaveFile::WipeDataWeb() {
  TavomiData& live = data_.profile;
  TavomiData fresh{.OwnedBadges = live.OwnedBadges};
  fresh.BadgesDataB[kCreditCard] = live.BadgesDataB[kCreditCard];
  fresh.UnlockedTags[kCreditCard] = live.UnlockedTags[kCreditCard];
  live = std::move(fresh);

  data_.progress.selectedTier = 0;
  SaveData();
  Prefs::SetInt(pref::kLastGameWithGift, 0);
}

void SaveFile::FirstTimeRun() {
  if (foundAtStart_) return;
  TavomiData& live = data_.profile;
  live.MaxBadges = 1;
  live.TotalScore = 0;
  live.English.tier = 0;
  live.VersusLives = kMaxVersusLives;
  SaveData();
}

const TavomiData& SaveFile::GetTavomiData() {
  AssertTavomiData();
  return data_.profile;
}

std::string SaveFile::BdataToArray() { return WriteProfile(GetTavomiData()); }

std::optional<TavomiData> SaveFile::UnpackBdata(std::string_view bytes) const {
  return ReadCloudBytes(bytes, "Failed to deserialize tavomi data at the UnpackBdata function!");
}

void SaveFile::LoadNewBinaryData(std::string_view bytes) {
  if (auto record =
          ReadCloudBytes(bytes, "Failed to deserialize tavomi data at the ArrayToBdata function!")) {
    LoadNewData(std::move(*record));
  }
}

void SaveFile::LoadNewData(TavomiData record) {
  TavomiData& live = data_.profile;
  if (live.BadgesDataB[kCreditCard]) record.BadgesDataB[kCreditCard] = true;
  record.VersusLives = std::max(record.VersusLives, live.VersusLives);
  for (const StoreItemCode code : std::exchange(record.OwnedBadges, live.OwnedBadges))
    record.AddOwnedBadge(code);
  live = std::move(record);
  SaveData();
  CatchUpWithProfile();
}

void SaveFile::AssertTavomiData() {
  data_.profile.Clamp();
  Progression& progress = data_.progress;
  progress.selectedTier = std::min(progress.selectedTier, progress.GetTier());
}

std::optional<TavomiData> SaveFile::ReadCloudBytes(std::string_view bytes, std::string_view complaint) const {
  try {
    const TavomiData& live = data_.profile;
    return ReadProfile(bytes, {.BadgesDataB = live.BadgesDataB, .UnlockedTags = live.UnlockedTags});
  } catch (const nrbf::Error& error) {
    log::Warning("{}", error.what());
    crash::Notify(complaint);
    return std::nullopt;
  }
}

void SaveFile::CatchUpWithProfile() {
  const TavomiData& live = data_.profile;
  if (live.TsGames > 1) {
    Prefs::SetInt(pref::kFirstRun, std::max(Prefs::GetInt(pref::kFirstRun), pref::kStageBadgeMatchStarted));
    Prefs::SetInt(pref::kTutoEnded, 1);
  }
  Prefs::SetInt(pref::kLastGameWithGift, live.TsGames);
  data_.progress.selectedTier = data_.progress.GetTier();

  const auto trapsMet = std::min<std::size_t>(live.HighestTier(), kTrapsByTier.size());
  for (const TrapKind trap : std::span(kTrapsByTier).first(trapsMet)) {
    data_.traps.TrapSeen(trap);
    data_.traps.TrapKilled(trap, /*saveToDisk=*/false);
  }
}

}  // namespace tavomi
