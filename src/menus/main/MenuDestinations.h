#pragma once

#include "engine/time/Routine.h"
#include "menus/base/MainMenuBtns.h"

namespace tavomi {

/// Loads the scene that the button leads to, once the menu has slid out. A match comes after the
/// loading screen, which is put on `canvas`.
Routine ChangeSceneNow(BtnCode toScene, Ref<Object> canvas);

}  // namespace tavomi
