#pragma once

namespace tavomi {

/// The scenes' numbers. Each comment gives the name by which the scene is loaded.
enum class SceneIndex : int {
  Intro = 0,
  MainMenu = 1,     ///< "titlescreen"
  VersusLobby = 2,  ///< "multiplayerSelect"
  Scores = 3,       ///< "scores"
  Settings = 4,     ///< "settings"
  About = 5,        ///< "about"
  Match = 6,        ///< "singleplayerGame", for every kind of match
  Tutorial = 7,     ///< "Tutorial"
  VsTutorial = 8,   ///< "VsTutorial"
  Store = 9,        ///< "Store"
};

}  // namespace tavomi
