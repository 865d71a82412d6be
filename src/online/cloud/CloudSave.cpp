/*
 * Keeps a copy of the profile in the saved games of the platform's game services. After a sign-in,
 * `CheckCloudSave` opens the copy, settles conflicts between versions, and offers the copy to the
 * player if it is ahead of the device. Saving and loading on request open the same file, but
 * settle conflicts by time without asking. `HadConflict` and `WillAbortCloudLoad` carry the
 * outcome of a conflict over to `CheckOpened`, which runs after it.
 */
#include "online/cloud/CloudSave.h"

#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "core/time/Stamps.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

/// Shorter reads are what opening a saved game that was never written gives.
constexpr std::size_t kShortestProfile = 2;

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

// The view does not own the bytes, so it must not outlive the vector.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool HoldsBytes(const SavedGame& game) { return game.bytes.size() >= kShortestProfile; }

/// None for a version that holds no profile, or one that cannot be read.
std::optional<TavomiData> RecordOf(const SavedGame& game) {
  if (!HoldsBytes(game)) return std::nullopt;
  return Data().saveFile.UnpackBdata(AsText(game.bytes));
}

int TierOf(const TavomiData& record) {
  const LangCode lang = Data().langVal;
  // Without a valid language the English scores are used, and without scores the tier is 0.
  const LangScoreData* scores = record.FindScores(IsLanguage(lang) ? lang : LangCode::English);
  return scores ? scores->tier : 0;
}

CloudSide SideOf(const SavedGame& game, const TavomiData& record) {
  return {game.modifiedMs, TierOf(record), record.TotalScore};
}

/// Of two versions, the later; the second when both are as old.
const SavedGame& Later(const SavedGameConflict& conflict) {
  return conflict.first.modifiedMs > conflict.second.modifiedMs ? conflict.first : conflict.second;
}

void KeepLater(const SavedGameConflict& conflict) { conflict.choose(Later(conflict)); }

bool IsAheadOfDevice(const TavomiData& record) {
  const TavomiData& live = Data().profile;
  // One higher count is enough. A copy with 10 games and 4 crowns is ahead of a device with 12
  // games and 3 crowns.
  return record.TsGames > live.TsGames || record.Crowns > live.Crowns || record.TmLost > live.TmLost;
}

std::string SavedAtNow() {
  return "Saved Game at " + TimestampToDateString(Platform::Get().device.UtcMilliseconds()) + " UTC";
}

}  // namespace

CloudSave::CloudSave() : SaveAllowed(Services().Supported()) {}

bool CloudSave::SignedIn() { return Services().Player().has_value(); }

void CloudSave::CheckCloudSave() {
  // Leftovers of an earlier check would make this one skip the copy or load it unasked.
  Saving = HadConflict = WillAbortCloudLoad = false;
  Resolves = 0;
  Services().OpenSavedGame(
      FileName, Guarded(*this, [this](const SavedGameConflict& conflict) { ResolveAfterSignIn(conflict); }),
      Guarded(*this, [this](ServiceError error, const SavedGame& opened) { CheckOpened(error, opened); }));
}

void CloudSave::ResolveAfterSignIn(const SavedGameConflict& conflict) {
  // The player is asked about the first conflict at most. The count is 1 then, and from 2 on the
  // later version wins.
  if (++Resolves > 1) return KeepLater(conflict);

  std::optional<TavomiData> first = RecordOf(conflict.first);
  std::optional<TavomiData> second = RecordOf(conflict.second);
  if (!first && !second) {
    // A version must be chosen even when neither can be read. The flag, set before the choice,
    // makes `CheckOpened` stop there.
    WillAbortCloudLoad = true;
    return conflict.choose(conflict.first);
  }
  // The one readable version wins without a question. `HadConflict` stays false, so it must still
  // pass the comparison with the device.
  if (!first || !second) return conflict.choose(first ? conflict.first : conflict.second);

  if (!ShowCloudSelect) return conflict.choose(conflict.first);
  HadConflict = true;
  // The conflict is captured by value, because the answer may come long after this method has
  // returned. Any answer but `Side2` takes the first version.
  Ask(SideOf(conflict.first, *first), SideOf(conflict.second, *second),
      "Showing cloud canvas to resolve conflict", [conflict](int choice) {
        conflict.choose(choice == Side2 ? conflict.second : conflict.first);
        crash::LeaveBreadcrumb("Closing cloud canvas to resolve conflict");
      });
}

void CloudSave::CheckOpened(ServiceError error, const SavedGame& opened) {
  if (error != ServiceError::None)
    return log::Info("The cloud copy could not be opened: {}", Describe(error));
  if (std::exchange(WillAbortCloudLoad, false)) return;
  gameMeta = opened;
  if (!HoldsBytes(opened)) return;

  // The player has already picked this version, so it is loaded without a second question, even if
  // it is behind the device.
  if (std::exchange(HadConflict, false)) return Data().saveFile.LoadNewBinaryData(AsText(opened.bytes));
  // A copy that cannot be read is as good as none, and must never replace what this device has.
  std::optional<TavomiData> record = Data().saveFile.UnpackBdata(AsText(opened.bytes));
  if (record && IsAheadOfDevice(*record)) OfferCopy(std::move(*record));
}

void CloudSave::OfferCopy(TavomiData record) {
  if (!ShowCloudSelect) return;
  // The device's side has no time of saving, as it is the live profile.
  const CloudSide local{std::nullopt, Data().progress.GetTier(), Data().profile.TotalScore};
  const CloudSide copy = SideOf(*gameMeta, record);
  Ask(local, copy, "Showing cloud canvas", [this, record = std::move(record)](int choice) mutable {
    if (choice == Side2) {
      Data().saveFile.LoadNewData(std::move(record));
    } else {
      // Keeping the device's profile deletes the cloud copy, so the same offer does not come back
      // at the next check.
      Services().DeleteSavedGame(FileName);
      gameMeta.reset();
    }
    crash::LeaveBreadcrumb("Closing cloud canvas");
  });
}

void CloudSave::Ask(const CloudSide& side1, const CloudSide& side2, std::string_view breadcrumb,
                    std::function<void(int)> chosen) {
  crash::LeaveBreadcrumb(breadcrumb);
  ShowCloudSelect(side1, side2, Guarded(*this, std::move(chosen)));
}

void CloudSave::SaveToCloud() {
  if (!SaveAllowed || !SignedIn()) return;
  Saving = true;
  Services().OpenSavedGame(FileName, KeepLater, [](ServiceError error, const SavedGame& opened) {
    if (error != ServiceError::None) return;
    // Packed once the file is open, so the save holds the profile as it is then. If packing gives
    // nothing, the cloud copy is left alone.
    const std::string bytes = Data().saveFile.BdataToArray();
    if (bytes.empty()) return;
    Services().CommitSavedGame(opened, {bytes.begin(), bytes.end()}, SavedAtNow());
  });
}

void CloudSave::LoadFromCloud() {
  if (!SaveAllowed || !SignedIn()) return;
  Saving = false;
  Services().OpenSavedGame(FileName, KeepLater, [](ServiceError error, const SavedGame& opened) {
    // Replaces the device's profile without comparing the two, since this load was asked for.
    if (error == ServiceError::None && HoldsBytes(opened))
      Data().saveFile.LoadNewBinaryData(AsText(opened.bytes));
  });
}

void CloudSave::ShowSaveUI() {
  if (!SaveAllowed || !SignedIn()) return;
  Services().ShowSavedGamePicker({.title = GetText("CloudPickerTitle"),
                                  .maxEntries = kPickerEntries,
                                  .allowDelete = true,
                                  .picked = Guarded(*this, [this](const SavedGame&) { LoadFromCloud(); })});
}

}  // namespace tavomi
