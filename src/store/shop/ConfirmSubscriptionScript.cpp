/*
 * Fills a panel with the picture, name, details and price of the monthly subscription, and sends
 * the user's choice out through `Answered`. The constructor lays out what stays the same, while
 * OnEnable fetches the price and starts the pulse of the confirm button. The panel neither buys
 * nor hides itself, so both are up to whoever listens.
 */
#include "store/shop/ConfirmSubscriptionScript.h"

#include "core/profile/DataControl.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "store/purchases/Catalogue.h"
#include "store/purchases/PurchaseManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr StoreItemCode kProduct = StoreItemCode::SUBSCRIPTION_MONTH;
// A swell and its settling take 0.25 + 0.3 = 0.55 seconds, so a pulse is over well before the
// next, 2 seconds after it began.
constexpr float kPulsePeriod = 2, kSwollen = 1.2f, kSwellSeconds = 0.25f, kSettleSeconds = 0.3f;

}  // namespace

ConfirmSubscriptionScript::ConfirmSubscriptionScript()
    : price_(AddLabel(GetObject(), {0, 140}, {820, 80}, {}, type::kValue.In(palette::kGreenText))),
      confirm_(AddButton(GetObject(), "ConfirmSubscription", {195, -510}, {420, 150},
                         GetText("StoreSubscribe"), palette::kGreen)) {
  Object& panel = GetObject();
  // FormattedPrice tags the currency sign with a colour for dark ground. Here the label's own
  // green is to win.
  price_.overrideColorTags = true;
  AddPicture(panel, {0, 455}, {260, 260}, ProductPicture(kProduct));
  AddLabel(panel, {0, 245}, {840, 100}, ProductName(kProduct), type::kTitle.Sized(68));
  AddLabel(panel, {0, -80}, {820, 310}, GetText("MonthlySubscriptionDetails"), type::kQuiet.Sized(40));
  AddLink(panel, "SubscriptionPrivacy", {-215, -320}, 410, GetText("PrivacyPolicyLink"),
          [] { Data().OpenPrivacyStatementInBrowser(); });
  AddLink(panel, "SubscriptionTerms", {215, -320}, 410, GetText("StoreTermsLink"),
          [] { Platform::Get().device.OpenUrl(Platform::Get().settings.termsPage); });
  AddButton(panel, "CancelSubscription", {-245, -510}, {340, 150}, GetText("StoreCancel"))
      .SetTextSize(48)
      .OnClick([this] { Answered.Emit(false); });
  confirm_.SetTextSize(48).OnClick([this] { Answered.Emit(true); });
}

void ConfirmSubscriptionScript::OnEnable() {
  // Read at each opening, since the store may have started, and so have a price, after the panel
  // was built.
  price_.text = GetText("DetailsPanelPriceTxt") + PurchaseManager::Instance().GetLocalizedPrice(kProduct);
  // OnDisable cancels this repeating call, so opening the panel again does not leave two running.
  Every("AnimConfirmBtn", kPulsePeriod, kPulsePeriod, [this] { AnimConfirmBtn(); });
}

void ConfirmSubscriptionScript::AnimConfirmBtn() {
  Object& button = confirm_.GetObject();
  tween::Scale(button, kSwollen, kSwellSeconds).With(Ease::InOutQuart).Then([&button] {
    tween::Scale(button, 1, kSettleSeconds).With(Ease::InOutQuart);
  });
}

ConfirmSubscriptionScript& AddConfirmSubscription(Object& parent, Vec2 position) {
  return AddPanel(parent, "SubscriptionDetails", position, ConfirmSubscriptionScript::kSize)
      .Add<ConfirmSubscriptionScript>();
}

}  // namespace tavomi
