#pragma once

#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class Label;
class TierCoin;
class LobbyPanels;

/// The signed-in player's card, with the ways to rename, to confirm the address and to sign out.
class PlayerSettings {
 public:
  explicit PlayerSettings(LobbyPanels& lobby);

  void Show();
  /// By the player.
  void Close();
  /// Does nothing unless it is up.
  void Hide(std::function<void()> then = {});
  bool IsUp() const { return popup_.IsUp(); }

 private:
  void SetPlayerSettingsInfo();

  LobbyPanels& lobby_;
  LobbyPopup popup_;
  TierCoin& coin_;
  Label& name_;
  Label& mail_;
  Label& id_;
  Object& confirmLink_;
};

}  // namespace tavomi
