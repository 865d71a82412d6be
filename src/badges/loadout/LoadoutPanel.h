#pragma once

#include "core/BadgeId.h"
#include "engine/anim/Tween.h"

namespace tavomi {

class Button;
class CoinAmount;
class Label;
class MoreInfoButton;
class Slab;

/// The look of the loadout: its flag, coins, caption and buttons, around the place for the cards.
class LoadoutPanel {
 public:
  /// In versus there is no way back.
  LoadoutPanel(Object& parent, bool versus);

  void ShowCoins(int coins) const;

  /// Names the badge and offers its info card; for None, says what to do.
  void ShowCaption(BadgeId badge);
  BadgeId CaptionBadge() const { return captionBadge_; }

  void ShowNormalFlag();
  void ShowNoSlotsFlag();

  /// Leaves its room to the done button.
  void KillBoostBtn();

  Object& group;
  Object& cardArea;
  Object& caption;
  MoreInfoButton& moreInfo;
  Button& back;
  Button& done;
  Button& boost;

 private:
  void SetFlag(std::string text, bool warning);

  Slab& flag_;
  Label& flagTitle_;
  CoinAmount& coins_;
  Label& title_;
  Label& description_;
  BadgeId captionBadge_ = BadgeId::None;
  Tween flagSwing_;
};

}  // namespace tavomi
