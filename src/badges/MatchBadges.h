/*
 * Owns the bar and the effects of one match and joins them to the board. Calls from the board
 * arrive through the `BadgeRules` overrides, which hand them to the member concerned. The effects
 * hold a reference back to this object and use it to find slots, start one another and reach the
 * game.
 */
#pragma once

#include "badges/BadgeBar.h"
#include "badges/BigBoom.h"
#include "badges/CoinBurst.h"
#include "badges/Cutter.h"
#include "badges/GetLucky.h"
#include "badges/Healing.h"
#include "badges/Savers.h"
#include "badges/Vehicle.h"
#include "badges/banners/BadgeBanners.h"
#include "badges/effects/StackManager.h"
#include "board/ports/BadgeRules.h"

namespace tavomi {

/// The badges in play: the bar and every effect, which reach each other through this. It passes on what
/// the board tells the badges.
class MatchBadges final : public Component, public BadgeRules {
 public:
  explicit MatchBadges(gameConstructor& game);

  // Must stay the first member. Members are built in the order they are declared, and `Vehicle`
  // and `CoinBurst` already read `game` in their constructors to add objects to the HUD.
  gameConstructor& game;
  BadgeBar bar{*this};
  BadgeBanners banners;
  Vehicle vehicle{*this};
  Healing healing{*this};
  Savers savers{*this};
  BigBoom bigBoom{*this};
  Cutter cutter{*this};
  GetLucky lucky{*this};
  CoinBurst coins{*this};
  StackManager stack{game};

  std::vector<BadgeId> Equipped() const override { return bar.Equipped(); }
  bool CloseTopPanel() override { return bar.CloseTopPanel(); }

  void OnDangerRound() override { cutter.CutIfReady(); }
  void SaverBehavior(touchController& tile) override { savers.SaverBehavior(tile); }
  void PunchUsed(bool knuckles) override;
  void BoomMarkTouched(Object& /*mark*/) override { bigBoom.BoomRadius.Touched(); }

  void WildOnWordPressed() override;
  void WildUsed() override;
  void StackUp(int letters) override { stack.StackUp(letters); }
  void CoinCandy(bool isQuad, int letters) override { coins.CoinCandy(isQuad, letters); }
  void PulseCoinBadge(float seconds) override { coins.PulseSlot(seconds); }

  void DismissVehicle() override { vehicle.Dismiss(); }
  int CheckUnusedBadges() override { return bar.CheckUnusedBadges(); }
  void ReturnFlags() override { banners.ReturnFlags(); }

 private:
  void OnPlayStarted();
};

}  // namespace tavomi
