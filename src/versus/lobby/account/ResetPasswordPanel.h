#pragma once

#include "versus/lobby/account/OneFieldForm.h"

namespace tavomi {

class VersusMenuManager;

/// Has the server mail a link for a new password.
class ResetPasswordPanel : private Tracked {
 public:
  explicit ResetPasswordPanel(VersusMenuManager& lobby);

  /// Takes the place of the login form.
  void ResetPasswordBtnOnLoginPanel();
  /// The first call takes the form away, and a second one the dimming.
  void Close();
  bool IsUp() const;

 private:
  void OnResetPasswordSendBtnPressed();
  void PasswordResetCallback(bool success);

  VersusMenuManager& lobby_;
  OneFieldForm form_;
};

}  // namespace tavomi
