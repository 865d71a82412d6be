#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace tavomi {

class TextBlobScript;
class TierCoin;

/// The main menu's tier coin, which flips over to each tier that the player picks. A tap explains it.
class MenuCoinScript final : public Component {
 public:
  /// The bubble opens below the coin.
  MenuCoinScript(TierCoin& coin, TextBlobScript& blob);

  void SetNewCoinTier(int newTier);

 private:
  void OnPointerClick();

  TierCoin& coin_;
  TextBlobScript& blob_;
  Tween flip_;
};

/// It starts on the selected tier. The driver finds it as "TierCoin".
MenuCoinScript& AddMenuCoin(Object& parent, Vec2 position, float diameter, TextBlobScript& blob);

}  // namespace tavomi
