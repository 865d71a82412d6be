#pragma once

#include "engine/draw/Sprite.h"
#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class LobbyPanels;

inline constexpr Sprite kGameServicesIcon = "lobby/gamepad";

/// The choice between the two ways to sign in, and the wait for the game services.
class BackendLoginCanvas {
 public:
  explicit BackendLoginCanvas(LobbyPanels& lobby);

  void ShowBackendLoginPanel();
  /// Swaps the buttons for the spinner, or back.
  void ShowProviderLoginAnim(bool show, bool immediate = false);
  /// By the player.
  void Close();
  void Hide();
  bool IsUp() const { return popup_.IsUp(); }

 private:
  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Object& slider_;
  Object& buttons_;
  Object& waiting_;
};

}  // namespace tavomi
