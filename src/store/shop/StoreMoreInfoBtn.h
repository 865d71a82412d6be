#pragma once

#include "core/BadgeId.h"
#include "core/StoreItemCode.h"
#include "engine/scene/Component.h"
#include "store/shop/GiftCountdown.h"

namespace tavomi {

class Button;
class PurchaseBtnScript;

/// A badge's tile in the store: its picture and name, which ask for its info card, and the buttons to try it
/// and to buy it. The driver knows them as "Info", "Try" and "Buy", each with the code's name.
class StoreMoreInfoBtn final : public Component {
 public:
  explicit StoreMoreInfoBtn(StoreItemCode item);

  const BadgeId badge;
  Signal<> InfoPressed, TryPressed;
  /// While it runs, it takes the place of the try-it text.
  GiftCountdown countdown;

  /// Does nothing while the countdown runs.
  void SetTryable(bool tryable);
  /// Marks it as the badge that is free for now.
  void SetGifted(bool gifted);
  /// An owned badge has nothing to try.
  void ShowOwnership();

 private:
  Button& tryIt_;
  PurchaseBtnScript& buy_;
  Object& ribbon_;
};

}  // namespace tavomi
