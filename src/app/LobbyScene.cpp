#include "app/LobbyScene.h"

#include "versus/lobby/VersusMenuManager.h"

namespace tavomi {

void BuildLobbyScene() { VersusMenuManager::Create(); }

}  // namespace tavomi
