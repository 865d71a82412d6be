#pragma once

#include "board/ports/MatchScreens.h"
#include "engine/scene/Component.h"

namespace tavomi {

class gameConstructor;
class RewardedAdPopupHandler;

/// Lets a lost solo match or challenge go on in return for an ad. The board gets one answer to each offer.
class LastChanceAd final : public Component, public LastChanceOffer {
 public:
  LastChanceAd(gameConstructor& game, RewardedAdPopupHandler& popup);

  bool LastChancePanel() override;
  void DismissAdPanel() override;

 private:
  void Accept();
  void Decline();
  void EnsureNoChancePanel();

  gameConstructor& game_;
  RewardedAdPopupHandler& popup_;
  bool awaitsAnswer_ = false;
};

}  // namespace tavomi
