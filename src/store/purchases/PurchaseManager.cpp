/*
 * Links the game to the platform's purchase service: starts it with the catalogue, passes orders
 * on and turns its answers into calls on `Data().purchases`. An order runs from BuyItem through
 * BuyProductID to the service, and the outcome comes back by ProcessPurchase or OnPurchaseFailed.
 * One placed before the start waits in `productToTryBuy_` until OnInitialized or
 * OnInitializeFailed settles it.
 */
#include "store/purchases/PurchaseManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "platform/Platform.h"
#include "store/ads/AdManager.h"
#include "store/purchases/Catalogue.h"

namespace tavomi {
namespace {

bool IsPlain(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == ',';
}

}  // namespace

std::string FormattedPrice(std::string_view price) {
  // Where the sign stands after a currency's three letters.
  constexpr std::size_t kAfterCode = 3;
  // Decoded first, so that a sign of several bytes, such as €, is one element and is coloured
  // whole.
  const std::u32string text = utf8::Decode(price);
  // A price of up to four characters, such as "$1.9", comes back as it is, which also keeps the
  // index below in range.
  if (text.size() <= kAfterCode + 1) return std::string(price);

  // "USD$4.99" has its sign right at index 3. In "US$4.99" index 3 holds the 4, so the search from
  // the start finds the sign at 2.
  const std::size_t sign =
      IsPlain(text[kAfterCode]) ? std::ranges::find_if_not(text, IsPlain) - text.begin() : kAfterCode;
  // No sign at all, as in "USD4.99": the price stays uncoloured.
  if (sign == text.size()) return std::string(price);
  return fmt::format("{} <color=#58F99D>{}</color>{}", utf8::Encode(text.substr(0, sign)),
                     utf8::Encode(text[sign]), utf8::Encode(text.substr(sign + 1)));
}

PurchaseManager& PurchaseManager::Instance() { return Global<PurchaseManager>(); }

PurchaseManager::PurchaseManager() : service_(Platform::Get().purchases) {
  Data().serverTime.FirstRequestEnded.Connect(*this, [this] { TryInit(); });
  Data().SceneChanged.Connect(*this, [this](SceneIndex, SceneIndex) { ActiveSubscriptionCallback.Clear(); });
}

void PurchaseManager::TryInit() {
  // Does nothing once a start has worked, so any path that needs the store may call it. After a
  // failed start it tries anew.
  if (!initialized_) service_.Initialize(Catalogue(), *this);
}

void PurchaseManager::OnInitialized() {
  // Just the first success counts, as a repeat would set the flags and might restore again.
  if (std::exchange(initialized_, true)) return;
  const bool premium = Owns(StoreItemCode::SPECIAL_REMOVEADS);
  Purchases& purchases = Data().purchases;
  purchases.userHasActiveSubscription = Owns(StoreItemCode::SUBSCRIPTION_MONTH);
  purchases.userHasUnlimitedSubscription = Owns(StoreItemCode::SUBSCRIPTION_UNLIMITED);
  AdManager::Instance().SetUserAsPremium(premium);
  // Comes after the subscription flags and the premium state are set, so that the callback finds
  // them up to date.
  ActiveSubscriptionCallback.CallOnce();
  AnalyticsManager::SetUserProperty(UserProperty::Is_Premium, premium);

  // A new installation gets back what was bought with an earlier one.
  if (Data().isFirstSession) RestorePurchases();
  // Emptied before the call, because BuyItem turns an order away while another is waiting.
  if (const auto waiting = std::exchange(productToTryBuy_, std::nullopt)) BuyItem(*waiting);
}

void PurchaseManager::OnInitializeFailed(PurchaseFailure reason) {
  log::Warning("Purchasing failed to start: {}", NameOf(reason));
  failedToStart_ = true;
  ActiveSubscriptionCallback.CallOnce();
  // The waiting order is dropped and reported as failed, which leaves BuyItem free to try the
  // start again.
  if (std::exchange(productToTryBuy_, std::nullopt)) Data().purchases.PurchaseFailed(StoreItemCode::NONE);
}

void PurchaseManager::BuyItem(StoreItemCode code) {
  if (productToTryBuy_) return log::Debug("waiting for init callback");
  if (initialized_) return BuyProductID(NameOf(code));
  // Stored before the start is tried, so that the order is found even if the service answers
  // within the call.
  productToTryBuy_ = code;
  log::Debug("Store object not initialized, initializing...");
  TryInit();
}

void PurchaseManager::BuyProductID(const std::string& id) {
  const Product* product = Find(id);
  if (product && product->availableToPurchase) return service_.InitiatePurchase(*product);
  log::Warning(
      "BuyProductID: {} FAILED. Not purchasing product, either is not found or is not available for purchase",
      id);
  Data().purchases.PurchaseFailed(StoreItemCode::NONE);
}

void PurchaseManager::RestorePurchases(Callback<void(bool)> done) {
  // The service answers in order, so a start that works comes in time for the restore.
  TryInit();
  // `done` hears true just when the restore has worked and the store has started by the time the
  // answer comes.
  service_.RestoreTransactions(
      Guarded(*this, [this, done = std::move(done)](bool success) { done(success && initialized_); }));
}

void PurchaseManager::ProcessPurchase(const Product& product) {
  const StoreItemCode code = StringCodeToEnum(product.id);
  Purchases& purchases = Data().purchases;
  if (IsCoinPack(code)) {
    purchases.PurchasedTavocoins(code);
  } else if (IsSoldBadge(code)) {
    purchases.PurchasedBadge(code);
  } else if (IsSpecial(code)) {
    purchases.PurchasedSpecial(code);
  } else {
    log::Warning("ProcessPurchase: FAIL. Unrecognized product: '{0}'", product.id);
    // Leaves before the count below, so an unknown product does not raise the number of purchases.
    return purchases.PurchaseFailed(StoreItemCode::NONE);
  }
  AnalyticsManager::AddToUserProperty(UserProperty::Number_Of_Purchases);
}

void PurchaseManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
  log::Info("The purchase of {} failed: {}", product.id, NameOf(reason));
  // USER_CANCELLED lets the listeners tell a change of mind from a real failure, which is reported
  // as NONE.
  const bool cancelled = reason == PurchaseFailure::UserCancelled;
  Data().purchases.PurchaseFailed(cancelled ? StoreItemCode::USER_CANCELLED : StoreItemCode::NONE);
}

std::string PurchaseManager::GetLocalizedPrice(std::string_view productId) const {
  log::Debug("will try to get localized price for product {}", productId);
  const Product* product = Find(productId);
  if (product && !product->localizedPrice.empty()) return FormattedPrice(product->localizedPrice);
  log::Debug("{}",
             product ? "Could not find price of product in store" : "product not found or store not init");
  return std::string(kNoPrice);
}

// Gives null for an id that the service does not list, so callers have to check.
const Product* PurchaseManager::Find(std::string_view id) const {
  const auto products = service_.Products();
  const auto found = std::ranges::find(products, id, &Product::id);
  return found != products.end() ? &*found : nullptr;
}

// A product that the service does not list counts as not owned.
bool PurchaseManager::Owns(StoreItemCode code) const {
  const Product* product = Find(NameOf(code));
  return product && service_.Owns(*product);
}

}  // namespace tavomi
