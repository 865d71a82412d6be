#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/profile/TavomiData.h"
#include "engine/base/Signal.h"

namespace tavomi {

class DataControl;

/// Takes the live profile to and from "TavomiData.dat" and the cloud copy. A failure goes to the
/// crash reporter and never to the caller.
class SaveFile {
 public:
  static constexpr char kFileName[] = "TavomiData.dat";

  explicit SaveFile(DataControl& data) : data_(data) {}

  /// Once, at start-up. Without a sound file the profile is a fresh one, a damaged file is kept aside,
  /// and the result is false.
  bool LoadData();
  /// Whenever the process ends, the file holds the old or the new profile, whole.
  void SaveData();
  /// After each save: whether it reached the disk. A failure keeps the last save as it was.
  Signal<bool> Saved;

  /// A fresh profile, saved. What was bought with money stays.
  void WipeDataWeb();
  /// The coins, slots, tier and lives of a new player, saved. A profile that start-up found is left alone.
  void FirstTimeRun();

  /// The live profile, once it is within its limits.
  const TavomiData& GetTavomiData();

  /// The bytes for the cloud copy.
  std::string BdataToArray();
  /// None when the bytes hold no profile.
  std::optional<TavomiData> UnpackBdata(std::string_view bytes) const;
  /// LoadNewData with the profile in these bytes; nothing changes when they hold none.
  void LoadNewBinaryData(std::string_view bytes);
  /// Replaces the live profile and saves. Purchases and the larger number of lives stay.
  void LoadNewData(TavomiData record);

 private:
  void AssertTavomiData();
  std::optional<TavomiData> ReadCloudBytes(std::string_view bytes, std::string_view complaint) const;
  /// Spares a returning player the tutorials that the profile is past.
  void CatchUpWithProfile();

  DataControl& data_;
  bool foundAtStart_ = false;
};

}  // namespace tavomi
