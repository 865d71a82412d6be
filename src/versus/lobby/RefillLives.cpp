/*
 * Forwards taps to the lobby's lives, looking the lobby up at each tap; without one, nothing
 * happens.
 */
#include "versus/lobby/RefillLives.h"

#include "engine/ui/Touchable.h"
#include "versus/lobby/VersusMenuManager.h"

namespace tavomi {

RefillLives::RefillLives() {
  TouchableOf(GetObject()).Click.Connect(*this, [](const Pointer&) {
    if (VersusMenuManager* lobby = VersusMenuManager::Instance()) lobby->lives.RefillNextLifeNow();
  });
}

}  // namespace tavomi
