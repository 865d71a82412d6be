#pragma once

#include "match/result/CoinFlight.h"

namespace tavomi {

class Label;

/// The result screen's row with the balance, and the "+ N" that is counted up and then merges into it.
/// It only shows: the coins have been credited elsewhere.
class CoinPurse : public Actor {
 public:
  /// What the match itself is worth.
  struct Winnings {
    int TavocoinsWon = 0;
    bool creditCard = false;
    bool paidToContinue = false;
  };

  explicit CoinPurse(Object& card);

  /// Shows the balance as it is now, which is before the match's coins.
  void Open(const Winnings& winnings);
  int TavocoinsWon() const { return winnings_.TavocoinsWon; }
  /// Where coins land.
  const Object& Mark() const { return mark_; }

  /// Spills that many coins, with their sound.
  CoinFlight Spill(const Object& from, int coins, Sprite look = icons::kCoin) const;
  void SlideTextIn();
  /// Flies the coins in, and counts the text up by `coins`.
  Routine Collect(CoinFlight flight, int coins);
  Routine GiveAway(CoinFlight flight, const Object& to);
  /// Shows the credit card's bonus or the cost of a continue, and three seconds on the new balance.
  void MergeTavocoins() { Run(Merge(false)); }
  void ShowBalance();

  /// For coins that are already in the balance.
  void AdReward(const Object& from, int value) { Run(PayReward(from, value)); }

 private:
  Routine Merge(bool isReward);
  Routine PayReward(const Object& from, int value);
  void ShowAdjustment();
  void ShowFigure(int figure);
  void ShowTotal(int coins);
  void PlayArrival();

  Object& card_;
  Object& row_;
  Object& mark_;
  Label& total_;
  Label& plus_;
  Image& adjustment_;
  Winnings winnings_;
  int figure_ = 0;
  bool coinAudio_ = false;
  bool gotReward_ = false;
};

}  // namespace tavomi
