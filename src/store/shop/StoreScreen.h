#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"

namespace tavomi {

class Button;
class CoinAmount;
class FreeTavocoinsBannerHandler;
class Graphic;
class Label;
class StoreMoreInfoBtn;

/// The store's main panel as it is laid out, hanging from the top edge of the canvas.
struct StoreScreen {
  /// The room above it is the game's title's.
  static constexpr float kShownY = -312;
  static constexpr float kHiddenY = -2400;

  struct Tab {
    Graphic* button;
    Label* caption;
    Object* page;
  };

  explicit StoreScreen(Object& canvas);

  Object& panel;
  CoinAmount& balance;
  /// Offers, badges and coins.
  std::array<Tab, 3> tabs;
  Button& restore;
  std::vector<StoreMoreInfoBtn*> tiles;
  FreeTavocoinsBannerHandler& freeCoins;
};

}  // namespace tavomi
