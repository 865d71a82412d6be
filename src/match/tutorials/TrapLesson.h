#pragma once

#include <optional>

#include "board/tiles/TileRef.h"
#include "core/TrapType.h"
#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

class Dimmer;
class gameConstructor;

/// Introduces the trap of a new tier: a fresh board, the trap's info card, and one such trap. Ice, stone,
/// ghost and spy must be destroyed before the tier counts and the match goes on.
class TrapLesson : public Actor {
 public:
  explicit TrapLesson(gameConstructor& game);

  /// The match has just risen to a tier. Says whether that starts a lesson, which then commits the tier.
  bool BeginIfDue();
  /// The fresh board lies ready.
  void StartTrapTuto(TrapType trap);
  /// The card has been closed. Does nothing unless the lesson is waiting for that.
  void TrapTutoInfoPanelDismissed();
  void WordMissedTheTrap();
  /// Some trap has begun to die. Only the lesson's own counts.
  void TrapOnTrapTutoDestroyed();
  /// The match has ended in the middle of it.
  void Abandon();

  /// Opens the trap's info card. While it is empty the lesson goes on without one.
  Callback<void(TrapType)> ShowTutoTrapInfoPanel;

 private:
  Routine TrapTutoInfoPanelDismissedCo();
  void ReportCardClosed(double secondsOpen) const;
  TileRef PlaceTrap() const;
  void Pass();
  void EndTrapTuto();

  gameConstructor& game_;
  Dimmer& dimPanel_;
  TrapType curTutoTrap_ = TrapType::Ice;
  int trapTutoTries_ = 0;
  std::optional<double> cardOpenedAt_;
  TileRef trap_;
};

}  // namespace tavomi
