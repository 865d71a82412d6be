#pragma once

#include "match/result/ResultPanel.h"

namespace tavomi {

class gameConstructor;

/// Fills the result panel after a classic solo or a zen match.
class SoloResultView : public Actor {
 public:
  SoloResultView(gameConstructor& game, ResultPanel& panel, bool isHighscore);

  /// Brings in the score and the best word, pays out a classic match, and reports it.
  Routine Present(int matchTime);

 private:
  void BuildStatistics();
  void BuildExtras();
  void OfferAd();

  gameConstructor& game_;
  ResultPanel& panel_;
  Object& medal_;
  Object& bestWord_;
};

}  // namespace tavomi
