#pragma once

#include "match/result/ResultPanel.h"

namespace tavomi {

class gameConstructor;

/// Fills the result panel after a versus match: the two players, the coins that change hands, the rematch
/// and the offer of friendship. It reads the opponent from `MultiplayerController`.
class VersusResultView : public Actor {
 public:
  /// `bet` is the agreed stake, or 0.
  VersusResultView(gameConstructor& game, ResultPanel& panel, bool won, int bet);

  /// A loser learns it only after the panel has opened.
  void SetOpponentScore(int score);
  /// Sets the coins moving, and reports the match.
  Routine Present(int matchTime);

 private:
  /// One player's column.
  struct Side {
    Object& column;
    Object& face;
    Label& score;
    Object& bet;
  };

  Side AddSide(float x, const std::string& name, bool winner) const;
  Label& BuildExtras() const;
  void BuildRematch();
  void BuildAddFriend();
  Routine MoveCoins(CoinFlight scores);
  Routine CheckBetCoins();
  void AskForRematch();
  void RefuseRematch(bool forWantOfLives);
  void AddCurOpponentAsFriend(Button& button);

  gameConstructor& game_;
  ResultPanel& panel_;
  const bool won_;
  const int bet_;
  const int score_;
  int opTavocoins_ = 0;
  Side me_, opponent_;
  Label& loot_;
};

}  // namespace tavomi
