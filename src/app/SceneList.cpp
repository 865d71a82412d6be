#include "app/SceneList.h"

#include "app/LobbyScene.h"
#include "app/MatchScene.h"
#include "badges/cards/MoreBadgeInfoHandler.h"
#include "engine/scene/Scenes.h"
#include "menus/about/AboutScreen.h"
#include "menus/intro/KrelvanIntro.h"
#include "menus/main/MainMenuHandler.h"
#include "menus/scores/ScoresHandler.h"
#include "menus/settings/settingsAnimationHandler.h"
#include "menus/tutorial/TutorialControl.h"
#include "store/shop/StoreManager.h"
#include "versus/tutorial/VsTutorialHandler.h"

namespace tavomi {
namespace {

void BuildStoreScene() {
  StoreManager& store = StoreManager::Create();
  MoreBadgeInfoHandler& card = AddInfoCard(store.GetObject());
  store.MoreInfoWanted.Connect(card, [&card](BadgeId badge) { card.ShowMoreInfo(badge); });
  store.closeCard = {card, [&card] {
                       if (!card.BadgeInfoOut()) return false;
                       card.DimissMoreInfo();
                       return true;
                     }};
}

}  // namespace

void RegisterScenes(Scenes& scenes) {
  scenes.Register(0, "Intro", BuildIntroScene);
  scenes.Register(1, "titlescreen", BuildMainMenuScene);
  scenes.Register(2, "multiplayerSelect", BuildLobbyScene);
  scenes.Register(3, "scores", BuildScoresScene);
  scenes.Register(4, "settings", [] { settingsAnimationHandler::Create(); });
  scenes.Register(5, "about", BuildAboutScene);
  scenes.Register(6, "singleplayerGame", BuildMatchScene);
  scenes.Register(7, "Tutorial", BuildTutorialScene);
  scenes.Register(8, "VsTutorial", BuildVsTutorialScene);
  scenes.Register(9, "Store", BuildStoreScene);
}

}  // namespace tavomi
