#pragma once

#include "versus/lobby/account/OneFieldForm.h"

namespace tavomi {

class LobbyPanels;

/// Changes the name that other players see. It stays up with its message until it is closed.
class ChangeUsernamePanel : private Tracked {
 public:
  explicit ChangeUsernamePanel(LobbyPanels& lobby);

  /// Takes the place of the settings.
  void OnPlayerInfoEditUsernameBtnPressed();
  void Close();
  bool IsUp() const { return form_.popup.IsUp(); }

 private:
  void Send();
  void ChangeUsernameCallback(bool success);
  void EmptyField();
  void Say(std::string_view textKey);

  LobbyPanels& lobby_;
  OneFieldForm form_;
};

}  // namespace tavomi
