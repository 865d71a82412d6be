#include "app/MatchScene.h"

#include "board/gameConstructor.h"

namespace tavomi {

void BuildMatchScene() {
  gameConstructor& game = gameConstructor::Create();
  game.start.StartGame();
}

}  // namespace tavomi
