#include "app/SceneList.h"

#include "app/LobbyScene.h"
#include "app/MatchScene.h"
#include "app/TitleScene.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Scenes.h"

namespace tavomi {

void RegisterScenes(Scenes& scenes) {
  scenes.Register(0, "Title", [] {
    AudioManager::Start();
    BuildTitleScene();
  });
  scenes.Register(2, "multiplayerSelect", BuildLobbyScene);
  scenes.Register(6, "singleplayerGame", BuildMatchScene);
}

}  // namespace tavomi
