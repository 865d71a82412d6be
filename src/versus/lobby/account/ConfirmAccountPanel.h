#pragma once

#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class FormField;
class Image;
class Label;
class LobbyPanels;

/// Asks the player to follow the link in the verification mail, and offers to send it again.
class ConfirmAccountPanel : private Actor {
 public:
  explicit ConfirmAccountPanel(LobbyPanels& lobby);

  void ShowConfirmMailAfterAccountCreation();
  /// From the settings. For an account of an earlier run it first asks whether the link has been followed.
  void ShowConfirmAccountPanel();
  void Close();
  bool IsUp() const { return popup_.IsUp(); }

 private:
  void ShowGroup(const Object& shown);
  /// Asks the player to follow the link, unless the last mail could not be sent.
  void ShowWhetherMailWasSent();
  void AccountDataReloaded();
  void ResendVerificationMail();
  void ChangeEmailButtonPressed();
  void AccountMailChanged(bool success);

  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Image& letter_;
  Label& desc_;
  Label& mail_;
  Object& defaultGroup_;
  Object& confirmingGroup_;
  Object& wrongMailGroup_;
  FormField& newMail_;
  bool canConfirm_ = true;
  bool changingMail_ = false;
};

}  // namespace tavomi
