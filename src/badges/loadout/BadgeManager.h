#pragma once

#include <array>

#include "badges/loadout/BadgesDescHandler.h"
#include "badges/loadout/BadgesDragHandler.h"
#include "badges/loadout/BoostOffer.h"
#include "badges/loadout/GiftOffer.h"
#include "badges/loadout/Loadout.h"
#include "badges/loadout/LoadoutPanel.h"
#include "badges/loadout/LoadoutSlots.h"
#include "badges/loadout/badgeDoneButtonScript.h"
#include "match/opening/LoadoutScreen.h"

namespace tavomi {

class BadgeSlotComponent;
class gameConstructor;
class MoreBadgeInfoHandler;
class TextBlobScript;

/// The choice of badges before a match, and its parts, which reach each other through it. All of it is
/// destroyed during the countdown, so hold it by `Ref`; what the match needs is in the bar by then.
class BadgeManager final : public Component, public LoadoutScreen {
 public:
  static BadgeManager& Create(gameConstructor& game, BadgeBar& bar, RewardedAdPopupHandler& adPopup,
                              MoreBadgeInfoHandler& card);
  BadgeManager(gameConstructor& game, BadgeBar& bar, RewardedAdPopupHandler& adPopup,
               MoreBadgeInfoHandler& card);

  BadgeSlotComponent& Card(BadgeId badge) const { return *cards_.at(BadgeIndex(badge)); }

  /// Says whether the badge is equipped now. It fails only for want of a slot.
  bool AddBadge(BadgeId badge);
  void RemoveBadge(BadgeId badge);
  /// Brings the bar and the coins up to date.
  void ShowLoadout();

  /// That card was tapped, or with None nothing is picked any more: lowers the others.
  void BadgePressed(BadgeId badge);
  void NoSpaceWarning();
  /// Asks for the info card of the badge in the caption. With a delay it opens by itself.
  void MoreInfoBtnPress(float delay);

  Object& Panel() const override { return panel.group; }
  Spots TutorialSpots() const override;
  void CheckIfGiftableBadge() override { gifts.CheckIfGiftableBadge(); }
  void StartVersusCountdown() override { done.versus.StartCountdown(); }
  void ShowMoreInfoTankTuto(Callback<void()> closing) override;
  void EquipTutorialTank() override;
  void doneSelecting() override { done.doneSelecting(); }
  void doneSelectingNoBadge() override { done.doneSelectingNoBadge(); }
  void EndChoice() override { done.EndChoice(); }

  void OnFirstFrame() override;

  gameConstructor& game;
  BadgeBar& bar;
  TextBlobScript& blob;
  MoreBadgeInfoHandler& BadgeInfo;
  Loadout loadout;
  LoadoutSlots slots{bar};
  LoadoutPanel panel;
  BadgesDragHandler pages{panel.cardArea};
  GiftOffer gifts{*this};
  BoostOffer boost;
  badgeDoneButtonScript done;
  BadgesDescHandler unlockPopup{*this, GetObject()};

 private:
  void AddCards();
  void ConnectControls();
  bool CloseTopPanel();

  std::array<BadgeSlotComponent*, kBadgeCount> cards_{};
};

}  // namespace tavomi
