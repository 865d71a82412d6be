#pragma once

#include "engine/scene/Component.h"
#include "match/opening/LoadoutScreen.h"

namespace tavomi {

class BadgeTutorial;
class gameConstructor;

/// Brings the HUD in, and decides how the match opens: with the loadout, with its lesson, straight into the
/// countdown, or in versus by waiting for the opponent.
class animateSingleplayerIntro final : public Component {
 public:
  animateSingleplayerIntro(gameConstructor& game, Ref<LoadoutScreen> loadout);

  void OnFirstFrame() override { Run(Open()); }

 private:
  Routine Open();
  void OpenSolo();
  void OpenVersus();
  void BringLoadoutIn();
  void DoneSelectingVersusBadges(bool willSkip) const;
  /// The player is leaving before the match: the loadout, its lesson and the bubble go.
  void HideAllObjects();

  gameConstructor& game_;
  Ref<LoadoutScreen> loadout_;
  Ref<BadgeTutorial> tutorial_;
};

}  // namespace tavomi
