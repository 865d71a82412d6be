#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class Label;

/// The running score in the top panel, and the points of the last word, which pop up in the typing zone.
class ScoreDisplay {
 public:
  ScoreDisplay(Object& window, Object& typingZone);

  void SlideIn(float delay);
  /// With a pop, and "+" and the points gained.
  void updateScore(int newScore, int plus);
  /// The points rest where the letters of the next word go: once it begins, they drop away at once.
  void MakeWay();
  /// Also for the opponent's score, during a peek.
  void UpdateScoreNoAnim(int score);

  Label& gameScore;

 private:
  Label& plusPoints_;
  /// Where the points rest, in the middle of the typing zone.
  const float plusRestY_;
};

}  // namespace tavomi
