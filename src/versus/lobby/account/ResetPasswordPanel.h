#pragma once

#include "versus/lobby/account/OneFieldForm.h"

namespace tavomi {

class LobbyPanels;

/// Has the server mail a link for a new password.
class ResetPasswordPanel : private Tracked {
 public:
  explicit ResetPasswordPanel(LobbyPanels& lobby);

  /// Takes the place of the login form.
  void ResetPasswordBtnOnLoginPanel();
  /// The first call takes the form away, and a second one the dimming.
  void Close();
  bool IsUp() const;

 private:
  void OnResetPasswordSendBtnPressed();
  void PasswordResetCallback(bool success);

  LobbyPanels& lobby_;
  OneFieldForm form_;
};

}  // namespace tavomi
