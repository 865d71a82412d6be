#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// The notice that asks the player to reopen the game after a language has been downloaded. Its texts are
/// built in, as no table can be relied on at that point. No scene shows it: languages switch in place.
Object& AddRestartGamePanel(Object& parent);

}  // namespace tavomi
