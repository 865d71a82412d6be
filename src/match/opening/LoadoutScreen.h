#pragma once

#include "core/BadgeId.h"
#include "engine/base/Signal.h"

namespace tavomi {

class Object;

/// The loadout, as the opening of a match and its lesson need it.
class LoadoutScreen {
 public:
  /// What the lesson points at.
  struct Spots {
    Object& caption;
    Object& tankCard;
    Object& doneButton;
  };

  virtual ~LoadoutScreen() = default;

  /// It starts inactive.
  virtual Object& Panel() const = 0;
  virtual void CheckIfGiftableBadge() = 0;
  virtual void StartVersusCountdown() = 0;

  virtual Spots TutorialSpots() const = 0;
  /// The tank's info card. The lesson goes on as it starts to close.
  virtual void ShowMoreInfoTankTuto(Callback<void()> closing) = 0;
  virtual void EquipTutorialTank() = 0;

  // Either starts the match.
  virtual void doneSelecting() = 0;
  virtual void doneSelectingNoBadge() = 0;
  /// Takes no more touches.
  virtual void EndChoice() = 0;

  /// With each round of a newly unlocked badge's confetti.
  Signal<BadgeId> CardCelebrated;
};

}  // namespace tavomi
