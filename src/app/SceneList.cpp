#include "app/SceneList.h"

#include "app/LobbyScene.h"
#include "app/MatchScene.h"
#include "engine/scene/Scenes.h"
#include "menus/intro/KrelvanIntro.h"
#include "menus/main/MainMenuHandler.h"
#include "menus/tutorial/TutorialControl.h"

namespace tavomi {

void RegisterScenes(Scenes& scenes) {
  scenes.Register(0, "Intro", BuildIntroScene);
  scenes.Register(1, "titlescreen", BuildMainMenuScene);
  scenes.Register(2, "multiplayerSelect", BuildLobbyScene);
  scenes.Register(6, "singleplayerGame", BuildMatchScene);
  scenes.Register(7, "Tutorial", BuildTutorialScene);
}

}  // namespace tavomi
