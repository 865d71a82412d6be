#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

enum class ContinueChoice { Refused = -1, Paid = 1 };

/// What lies between losing and the end: the offer to go on, and the fresh board that taking it brings.
class LastChance : public Actor {
 public:
  explicit LastChance(gameConstructor& game) : game_(game) {}

  /// Opens the offer and stops time until one of the two answers below.
  void PayToContinue();
  void ContinueGame(ContinueChoice selected);
  void ContinueAfterAd(bool finished);
  /// Waits while an offer is open, so that a second cause does not open another on top of it.
  Routine UntilClosed() const;

  /// Drops the board after `delay` and lays the opening lines again. A challenge keeps its board and
  /// gets what the offer promised.
  void ResetBoard(float delay) { Run(Reset(delay)); }

  /// A classic match has the offer once.
  bool ShownRevive = false;
  bool paidToContinue = false;

 private:
  Routine Reset(float delay);
  Routine ReplaceBoard(float delay);

  gameConstructor& game_;
  bool secondChanceAdSeen_ = false;
};

}  // namespace tavomi
