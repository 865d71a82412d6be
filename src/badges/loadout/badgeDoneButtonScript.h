#pragma once

#include "badges/loadout/VersusReady.h"

namespace tavomi {

class Object;

/// The ways from the loadout into the match. Only the first of them to be taken counts.
class badgeDoneButtonScript : public Actor {
 public:
  badgeDoneButtonScript(BadgeManager& manager, Object& blocker);

  /// With the chosen badges, after an offer to boost them where one is due.
  void doneSelecting();
  void doneSelectingNoBadge();
  /// After the bet panel, with the stake agreed.
  void DoneBet(int bet);

  /// Slides the panel away, as for the bet panel to take its place.
  void HideBadgesPanel(bool thenOfferBoost = false);
  /// Takes no more touches, and closes whatever is open over the panel.
  void EndChoice();
  bool ChoiceIsOver() const { return choiceIsOver_; }

  VersusReady versus;
  /// In versus, once the top panel is in: the time to show the peek at the opponent.
  Signal<> PeekIn;

 private:
  void DoneBtnPressed();
  void OnCountdownStarted();
  void ShowOpponent() const;

  BadgeManager& manager_;
  Object& blocker_;
  int bet_ = 0;
  bool doneWithDone_ = false;
  bool choiceIsOver_ = false;
  bool panelLeft_ = false;
};

}  // namespace tavomi
