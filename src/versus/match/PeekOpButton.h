#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class BadgeBar;
class gameConstructor;

/// While it is held, the opponent's board, badges and score take the place of the player's.
class PeekOpButton : public Actor {
 public:
  PeekOpButton(gameConstructor& game, const BadgeBar& badges);

  void Show() const;
  /// Also ends a peek.
  void FadeOut();

 private:
  void Peek(bool on);
  void ShowScore() const;

  gameConstructor& game_;
  const BadgeBar& badges_;
  Object& button_;
  /// Says whose board this is.
  Object& nameTag_;
  bool peeking_ = false;
};

}  // namespace tavomi
