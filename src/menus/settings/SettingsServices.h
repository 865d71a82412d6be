#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class Dimmer;
class Object;

/// The accounts and privacy sections' buttons, which hand the player over to a service: the saved games,
/// the consent form and the personal-data page, with the panel that says when that page cannot be had.
class SettingsServices : public Actor {
 public:
  /// Without game services the accounts section keeps only its description.
  explicit SettingsServices(bool servicesRow) : services_(servicesRow) {}

  void FillAccounts(Object& panel);
  /// The consent form's button only shows where the consent service asks for it.
  void FillPrivacy(Object& panel);
  /// It covers the column, so it comes after it.
  void AddNoConnectionPanel(Object& canvas);

  void OnSavedGamesPressed();
  void OnPrivacyBtnPressed();
  void OnStorageBtnPressed();
  void DismissNoConnectionPanel();

 private:
  const bool services_;
  Object* PrivacyConsentBtn = nullptr;
  Object* externalStorageBtn = nullptr;
  Dimmer* PrivacySettingsErrorBackPanel = nullptr;
  Object* NoConnectionPanel = nullptr;
};

}  // namespace tavomi
