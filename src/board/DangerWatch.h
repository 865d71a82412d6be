#pragma once

#include <vector>

#include "board/tiles/TileRef.h"
#include "engine/anim/Tween.h"

namespace tavomi {

class AudioSource;
class gameConstructor;

/// Warns while tiles stand high: the board pulses red, faster near the top, and so do the highest columns.
class DangerWatch : public Actor {
 public:
  DangerWatch(gameConstructor& game, AudioSource& sound) : game_(game), sound_(sound) {}

  /// The tile has landed above the danger height.
  void AddDeathObj(touchController& tile);
  /// A tile has landed above the losing height: nobody may pause until its fate is decided.
  void GameoverNOPause(bool byBig);
  /// A challenge is running out of time: the board pulses until the match ends or `Reset`.
  void LoopTimeoutWarning();
  /// The board is being replaced.
  void Reset();

  bool IsChecking() const { return watch_.IsRunning(); }

 private:
  Routine Watch();
  Tween Pulse(float alpha, float seconds, float pitch);
  void PulseForHeight(float seconds, float pitch);
  void BloodSpeed();
  void FadeOverlay();

  gameConstructor& game_;
  AudioSource& sound_;
  std::vector<TileRef> deathObjs_;
  RoutineRun watch_;
  Tween pulse_;
};

}  // namespace tavomi
