#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class AudioSource;
class gameConstructor;

/// Builds suspense as a word grows: its tiles glow ever faster, and from seven letters a drum rolls.
/// The result screen borrows the drum.
class LongWordFeedback : public Actor {
 public:
  LongWordFeedback(gameConstructor& game, AudioSource& drum) : game_(game), drum_(drum) {}

  /// After the word has changed by a tap.
  void AnimateSelectedTiles();
  /// After a valid word of that length.
  void CymbalSplash(int length);
  void CancelDrum();

  /// Starts a swelling roll, or ends it with the cymbal.
  void DrumOnGameOver(bool start);

 private:
  void Glow(int tiles, float seconds) const;
  void LoopLengthBonusAnimation();
  void DrumLoop();

  gameConstructor& game_;
  AudioSource& drum_;
  Tween swell_;
};

}  // namespace tavomi
