#pragma once

namespace tavomi {

class Scenes;

/// Every scene of the game, by index and name. Scene 0 opens first.
void RegisterScenes(Scenes& scenes);

}  // namespace tavomi
