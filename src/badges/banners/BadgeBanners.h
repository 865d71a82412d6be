#pragma once

#include "badges/banners/BadgeFlag.h"
#include "badges/banners/OpBadgeBanners.h"

namespace tavomi {

class MatchHud;

/// What the badges announce at the top of the screen: flags and tabs that hang from the top panel, and
/// banners that pass through it.
class BadgeBanners : public Actor {
 public:
  explicit BadgeBanners(MatchHud& hud);

  /// The happy or the sad face. These two do nothing while their last banner is still showing.
  void GetLucky(bool Lucky);
  void PillUiAnim();
  /// At the end of the match.
  void ReturnFlags();

 private:
  Object& window_;
  Object& edge_;
  Ref<Object> face_, pill_;

 public:
  BadgeFlag shieldFlag, lifeFlag;
  OpBadgeBanners opponent;
};

}  // namespace tavomi
