#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Button;
class Label;

/// The panel that spells out the monthly subscription before it is bought, in the store and in the versus
/// lobby. Its holder moves it. The driver knows its buttons as "ConfirmSubscription" and
/// "CancelSubscription".
class ConfirmSubscriptionScript final : public Component {
 public:
  static constexpr Vec2 kSize{940, 1300};

  ConfirmSubscriptionScript();

  /// True to buy, false to cancel.
  Signal<bool> Answered;

  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }

 private:
  void AnimConfirmBtn();

  Label& price_;
  Button& confirm_;
};

ConfirmSubscriptionScript& AddConfirmSubscription(Object& parent, Vec2 position = {});

}  // namespace tavomi
