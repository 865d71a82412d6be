#include "versus/lobby/base/MultiplayerButtons.h"

#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Button.h"

namespace tavomi {
namespace {

constexpr float kResetPressSeconds = 0.3f;

}  // namespace

Button& MultiplayerButtons::Bind(Button& button, LobbyPanels& lobby, LobbyButton code) {
  button.GetObject().Add<MultiplayerButtons>(button, lobby, code);
  return button;
}

MultiplayerButtons::MultiplayerButtons(Button& button, LobbyPanels& lobby, LobbyButton code) {
  button.Clicked.Connect(*this, [this, &lobby, code] {
    if (!std::exchange(canPress_, false)) return;
    After(kResetPressSeconds, [this] { canPress_ = true; });
    lobby.BtnSelected(code);
  });
}

}  // namespace tavomi
