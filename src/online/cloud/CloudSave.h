#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/Signal.h"
#include "platform/online/GameServices.h"

namespace tavomi {

struct TavomiData;

/// One side of the choice between two profiles.
struct CloudSide {
  /// When it was saved, in ms since 1970; none for the profile on this device.
  std::optional<std::int64_t> savedMs;
  int tier = 0;  ///< In the current language.
  int coins = 0;
};

/// The copy of the profile that the game services keep for the player, so that progress follows them to
/// another device. Its bytes are those of the save file, and are read as untrusted.
///
/// Only the first conflict after a sign-in, and a copy that is further on than this device, are put to the
/// player; a copy that cannot be read counts as none.
class CloudSave : public Tracked {
 public:
  static constexpr char FileName[] = "TavomiSave";
  static constexpr int kPickerEntries = 4;

  /// Choices on the panel.
  enum Choice { Closed = 0, Side1 = 1, Side2 = 2 };

  CloudSave();

  /// After every sign-in to the game services: offers a copy that is further on than this device.
  void CheckCloudSave();
  /// Replaces the copy with this device's profile. Without a signed-in player it does nothing.
  void SaveToCloud();
  /// Replaces this device's profile with the copy.
  void LoadFromCloud();
  /// Lets the player pick a saved game to load.
  void ShowSaveUI();

  /// A screen asks the player, and answers once with a `Choice`.
  Callback<void(const CloudSide& side1, const CloudSide& side2, std::function<void(int)> chosen)>
      ShowCloudSelect;

  bool SaveAllowed = false;
  /// The saved game is opened to be written.
  bool Saving = false;
  /// The player chose between two versions, so the one that is read next is taken without a question.
  bool HadConflict = false;
  /// Neither version held a profile, so nothing is read.
  bool WillAbortCloudLoad = false;
  /// Conflicts since the last check.
  int Resolves = 0;
  /// What the last check opened, until the player turns it down.
  std::optional<SavedGame> gameMeta;

 private:
  static bool SignedIn();
  void ResolveAfterSignIn(const SavedGameConflict& conflict);
  void CheckOpened(ServiceError error, const SavedGame& opened);
  /// The copy is further on than this device.
  void OfferCopy(TavomiData record);
  void Ask(const CloudSide& side1, const CloudSide& side2, std::string_view breadcrumb,
           std::function<void(int)> chosen);
};

}  // namespace tavomi
