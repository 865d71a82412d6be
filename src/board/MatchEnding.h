#pragma once

#include <functional>

#include "engine/base/Signal.h"

namespace tavomi {

class gameConstructor;
class touchController;

/// The end of a match: stops play, hands the results to the player's data and opens the result screen.
class MatchEnding {
 public:
  explicit MatchEnding(gameConstructor& game) : game_(game) {}

  /// The tile has stayed above the losing height: a saver catches it, the last chance is offered, or
  /// the match is lost.
  void TileStayedOnTop(touchController& tile);
  /// Loses the match, unless it is over or a saver holds the board.
  void HandleGameOver();
  /// Ends the match in any case. `settle` records its outcome, once play has stopped.
  void End(const std::function<void()>& settle);

  /// With a solo score that beats the language's best.
  Signal<int> HighScoreSet;
  /// After all the rest.
  Signal<> Ended;

 private:
  void LostGame();

  gameConstructor& game_;
};

}  // namespace tavomi
