#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"

namespace tavomi {

class Object;

/// What the player is asked before any ad is requested: the age gate on the first launch, with game time
/// stopped, and then the consent form where that is required.
class PrivacyFlow : public Tracked {
 public:
  /// False also while the age gate is unanswered.
  static bool UserOver13();
  /// Whether the settings must offer `ShowPrivacyOptions`.
  static bool PrivacyRequired();
  /// Lets the player change the consent, which counts from the next start. The answer is kept in
  /// "GdprConsent".
  static void ShowPrivacyOptions();

  /// Only the first call counts.
  void Begin();

  /// While a question is open, and for good when the consent service has said no.
  bool ForbidsAds() const { return askingPermissions_ || GDPRBlocksAds_; }

  // For the storage-permission panel, which nothing opens on a desktop. Each of these ends in `Settled`, the
  // first by way of that panel when the permission is neither granted nor refused.
  void OnExternalPermissionChecked(bool granted);
  void UserWantsToGrantWriteExternal(bool granted);
  void writeExternalStorageResponse(bool granted);
  void DisclaimerClosedOnLollipopOrLower();
  void OnUserConsentSelected(bool gaveConsent);

  /// Ads and analytics may start. Not emitted after a refusal or an error of the consent service.
  Signal<> Settled;

 private:
  void OnAgeAnswered(bool over13);
  void RequestConsent();
  void OnConsentAnswered(const std::optional<std::string>& error);
  void EndQuestions();
  void Settle();

  bool begun_ = false;
  bool askingPermissions_ = true;
  bool GDPRBlocksAds_ = false;
  Ref<Object> panel_;
};

}  // namespace tavomi
