/*
 * Gives a plain button the conduct of a product's buy button: it shows the price, the mark of an
 * owned product or, for coins just bought, a short message that rolls in. InitBtn picks the state
 * from the store and the player's purchases. Nothing here listens for changes in these, so it must
 * be called again after one. A press goes out through `Pressed`, and the buying is up to the
 * listener.
 */
#include "store/shop/PurchaseBtnScript.h"

#include "core/profile/DataControl.h"
#include "engine/draw/Clipper.h"
#include "store/ads/AdManager.h"
#include "store/purchases/PurchaseManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

using enum StoreItemCode;

/// Dark in both themes, for the price's green currency sign.
constexpr Color kButtonColor = Color::Hex(0x2f5fa8);
/// An owned product's button, or one without a price, in both themes.
constexpr Color kOffColor = Color::Bytes(35, 35, 35), kOffTextColor = Color::Bytes(127, 127, 127);
constexpr float kRolledOutY = -100, kRollSeconds = 0.2f, kCoinsShownSeconds = 2.5f;

}  // namespace

PurchaseBtnScript::PurchaseBtnScript(Button& button, StoreItemCode code) : ButtonCode(code), button_(button) {
  // Cuts the caption off at the button's face while it rolls out and in.
  button.Face().Add<Clipper>();
  button.Clicked.Connect(*this, [this] {
    if (!showingCoins_) Pressed.Emit();
  });
}

void PurchaseBtnScript::InitBtn() {
  const bool subscription = ButtonCode == SUBSCRIPTION_MONTH || ButtonCode == SUBSCRIPTION_UNLIMITED;
  // The parent is switched off, so whatever else it holds disappears with the button.
  if (subscription && !PrivacyFlow::UserOver13()) return GetObject().Parent()->SetActive(false);
  // Comes before the look at the store, so an owned product is shown as such even if the store has
  // not started.
  if (IsOwned()) return SetAsOwned();

  const PurchaseManager& store = PurchaseManager::Instance();
  button_.SetInteractable(store.IsInitialized());
  button_.SetText(store.IsInitialized() ? store.GetLocalizedPrice(ButtonCode) : "N/A");
}

bool PurchaseBtnScript::IsOwned() const {
  const Purchases& purchases = Data().purchases;
  switch (ButtonCode) {
    case SPECIAL_REMOVEADS: return AdManager::Instance().adsRemoved;
    case SUBSCRIPTION_MONTH: return purchases.HasSubscription();
    case SUBSCRIPTION_UNLIMITED: return purchases.userHasUnlimitedSubscription;
    default: return purchases.OwnedBadge(StoreCodeToBadgeNum(ButtonCode));
  }
}

void PurchaseBtnScript::SetAsOwned() {
  button_.SetInteractable(false).SetIcon(icons::kCheck).SetText(GetText("OwnedIAPBtn"));
}

void PurchaseBtnScript::AnimTavocoinsBought() {
  // A second pack bought during the message changes nothing. Otherwise the message itself would be
  // saved as the price and stay on the button.
  if (std::exchange(showingCoins_, true)) return;
  const std::string price = button_.Caption().text;
  RollTo(fmt::format("+ {} <sprite=0>", GroupedNumber(CoinsInPack(ButtonCode))));
  // The price starts to roll back after 0.2 + 2.5 = 2.7 seconds. Presses count again when it is in
  // place, 0.4 seconds later.
  After(kRollSeconds + kCoinsShownSeconds,
        [this, price] { RollTo(price).Then([this] { showingCoins_ = false; }); });
}

// The old text leaves first, and the delay of the same length holds the new one back until then.
// The second tween is returned, so a caller's `Then` runs when the new text has arrived.
Tween PurchaseBtnScript::RollTo(std::string text) {
  Object& caption = button_.Caption().GetObject();
  tween::MoveY(caption, kRolledOutY, kRollSeconds).With(Ease::InCubic);
  return tween::MoveY(caption, 0, kRollSeconds)
      .With(Ease::OutCubic)
      .Delay(kRollSeconds)
      .OnStart([this, text = std::move(text)] { button_.SetText(text); });
}

PurchaseBtnScript& AddPurchaseButton(Object& parent, Vec2 position, Vec2 size, StoreItemCode code) {
  Button& button = AddButton(parent, "Buy" + NameOf(code), position, size, {}, kButtonColor);
  button.SetOffPaint(kOffColor, kOffTextColor);
  return button.GetObject().Add<PurchaseBtnScript>(button, code);
}

}  // namespace tavomi
