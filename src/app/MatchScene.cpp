#include "app/MatchScene.h"

#include "board/gameConstructor.h"
#include "match/challenges/Challenge.h"

namespace tavomi {

void BuildMatchScene() {
  gameConstructor& game = gameConstructor::Create();
  Challenge::AddTo(game);
  game.start.StartGame();
}

}  // namespace tavomi
