#pragma once

namespace tavomi {

class PauseMenu {
 public:
  virtual ~PauseMenu() = default;

  /// The back key in play: opens the menu or closes it.
  virtual void AndroidBtnPause() {}
  virtual void ReturnToForegroundPause(bool /*withAnim*/) {}
};

class MatchExit {
 public:
  virtual ~MatchExit() = default;

  /// The back key leaves the scene, from the result or from the loadout.
  virtual void BackFromAndroidBtn(bool /*isGameOver*/) {}
};

class LastChanceOffer {
 public:
  virtual ~LastChanceOffer() = default;

  /// Opens the offer, which answers through `LastChance`. False refuses it at once.
  virtual bool LastChancePanel() { return false; }
  /// The back key closes it.
  virtual void DismissAdPanel() {}
};

/// Of a solo, zen or challenge match.
class ResultScreen {
 public:
  virtual ~ResultScreen() = default;

  /// Takes the match's figures, before its coins are credited.
  virtual void GetScores() {}
  virtual void AnimateLostPop(bool /*isHighscore*/) {}
  virtual void ChallengeGameOver() {}

  /// Its sequence is over, so it may be left. This and the next also serve the versus result.
  virtual bool ReadyToGo() const { return true; }
  /// Says whether they were showing.
  virtual bool HideLeaderboards() { return false; }
};

}  // namespace tavomi
