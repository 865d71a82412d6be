#include "app/MatchScene.h"

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"
#include "match/challenges/BombsChallenge.h"
#include "match/challenges/Challenge.h"
#include "match/traps/Traps.h"

namespace tavomi {

void BuildMatchScene() {
  gameConstructor& game = gameConstructor::Create();
  Challenge::AddTo(game);
  Traps& traps = game.GetObject().Add<Traps>(game);
  if (auto* bombs = game.GetObject().Get<BombsChallenge>()) traps.bombChallenge.Connect(*bombs);
  game.GetObject().Add<MatchBadges>(game);
  game.start.StartGame();
}

}  // namespace tavomi
