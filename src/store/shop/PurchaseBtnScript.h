#pragma once

#include "core/StoreItemCode.h"
#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Button;

/// The button that sells one product. It shows the price, or that the product is owned or cannot be had.
class PurchaseBtnScript final : public Component {
 public:
  PurchaseBtnScript(Button& button, StoreItemCode code);

  const StoreItemCode ButtonCode;
  Signal<> Pressed;

  /// Reads the ownership and the price as they are now. For a player under 13, a subscription's button hides
  /// its parent.
  void InitBtn();
  void SetAsOwned();
  /// Shows the pack's coins in place of the price for a while.
  void AnimTavocoinsBought();

 private:
  bool IsOwned() const;
  Tween RollTo(std::string text);

  Button& button_;
  bool showingCoins_ = false;
};

/// The driver knows it as "Buy" and the code's name.
PurchaseBtnScript& AddPurchaseButton(Object& parent, Vec2 position, Vec2 size, StoreItemCode code);

}  // namespace tavomi
