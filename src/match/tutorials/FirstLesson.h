#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Lifetime.h"

namespace tavomi {

class gameConstructor;
class InteractiveSwipeTutoScript;
class Label;

/// The start of a player's first match: no letters fall, a text asks for a word, a hand shows how to send
/// it, and three words reach tier 1.
class FirstLesson {
 public:
  static constexpr int kWords = 3;
  /// What each word adds to the rating.
  static constexpr float kWordCredit = 10;

  explicit FirstLesson(gameConstructor& game) : game_(game) {}

  void Start();
  void CheckSwipeAnimOnTuto(bool validWord);
  /// `pendingCredit` is what earlier words have earned and the rating has not yet collected.
  void WordSent(float pendingCredit);
  /// The first tier has been reached.
  void End();
  /// Takes the text and the hand away for good.
  void Dismiss();

 private:
  Tween FadeInstruction(float alpha, float seconds);

  gameConstructor& game_;
  Ref<Label> instruction_;
  Ref<InteractiveSwipeTutoScript> swipeHint_;
  Tween fade_;
  bool handOn_ = false;
  bool sentTutoEvent1_ = false;
};

}  // namespace tavomi
