#pragma once

#include "core/TrapType.h"

namespace tavomi {

class touchController;

/// The lessons within a match.
class TutorialRules {
 public:
  virtual ~TutorialRules() = default;

  /// A new player's first match begins. Says whether its lesson has started, in which no letters fall.
  virtual bool StartSkillbarTuto() { return false; }
  /// During that lesson, whenever the formed word changes by a tap or is erased.
  virtual void CheckSwipeAnimOnTuto(bool /*validWord*/) {}

  // These two follow the opening lines.
  virtual void ShowTutoBadgeBlob() {}
  virtual void StartTrapTuto(TrapType /*trap*/) {}

  /// The badge that the bubble points at has been used, so the match takes touches again.
  virtual void HideTutoRayBlocker() {}

  /// During a trap's lesson, a word without the trap was refused.
  virtual void WordMissedTheTrap() {}
  virtual void TrapOnTrapTutoDestroyed() {}
};

}  // namespace tavomi
