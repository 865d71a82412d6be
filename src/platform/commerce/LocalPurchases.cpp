/*
 * Runs purchases against a record on disk instead of a real store. InitiatePurchase opens a sheet,
 * CloseSheet writes the payment to record_, and a queued DeliverUnfinished hands the product to
 * the listener and then clears its mark. Start runs the same delivery, so a purchase cut short is
 * granted after the next initialisation. Initialize has to come first, since nothing is delivered
 * without a listener.
 */
#include "platform/commerce/LocalPurchases.h"

#include <cstdlib>
#include <utility>

#include "engine/base/MainQueue.h"
#include "platform/base/Device.h"
#include "platform/base/Settings.h"

namespace tavomi {
namespace {

/// Holds the time of the purchase, in milliseconds.
std::string BoughtKey(const Product& product) { return "bought:" + product.storeId; }
/// Exists from the payment until the game has granted the product.
std::string UnfinishedKey(const Product& product) { return "unfinished:" + product.storeId; }

}  // namespace

LocalPurchases::LocalPurchases(const std::filesystem::path& dataDir, MainQueue& queue,
                               const Settings& settings, const Device& device)
    : queue_(queue), settings_(settings), device_(device), record_(dataDir / kFileName, queue) {}

void LocalPurchases::Initialize(std::vector<Product> catalogue, PurchaseListener& listener) {
  // Takes effect at once, while products_ changes later, in Start. After two quick calls both
  // starts report to the newer listener.
  listener_ = listener;
  queue_.Post(Guarded(*this, [this, catalogue = std::move(catalogue)] { Start(catalogue); }));
}

void LocalPurchases::Start(std::vector<Product> catalogue) {
  if (!listener_) return;
  if (fault == Fault::InitFails) return listener_->OnInitializeFailed(PurchaseFailure::PurchasingUnavailable);

  products_ = std::move(catalogue);
  for (Product& product : products_) {
    const auto price = settings_.prices.find(product.id);
    // Without a price the product stays in the list but is not marked as available.
    if (price == settings_.prices.end() || fault == Fault::Unavailable) continue;
    product.localizedPrice = price->second;
    product.availableToPurchase = true;
  }
  listener_->OnInitialized();
  DeliverUnfinished();
}

bool LocalPurchases::Owns(const Product& product) const {
  const auto* bought = std::get_if<std::string>(record_.Find(BoughtKey(product)));
  if (!bought) return false;
  if (product.kind != ProductKind::Subscription) return true;
  const std::chrono::milliseconds now(device_.UtcMilliseconds());
  // A subscription bought on day 0 gives 0 > -1 on day 29 and still runs; on day 30 it gives 0 > 0
  // and has ended.
  return std::chrono::milliseconds(std::strtoll(bought->c_str(), nullptr, 10)) > now - kSubscriptionPeriod;
}

void LocalPurchases::InitiatePurchase(const Product& product) {
  if (onSheet_) return Fail(product, PurchaseFailure::ExistingPurchasePending);
  if (!ShowSheet) return Fail(product, PurchaseFailure::PurchasingUnavailable);
  onSheet_ = product;
  ShowSheet(product);
}

void LocalPurchases::CloseSheet(bool buy) {
  // Emptied first, so a second call does nothing and a new purchase can begin.
  const std::optional<Product> product = std::exchange(onSheet_, std::nullopt);
  if (!product) return;
  if (!buy) return Fail(*product, PurchaseFailure::UserCancelled);
  if (fault == Fault::PaymentFails) return Fail(*product, PurchaseFailure::PaymentDeclined);
  Record(*product);
  queue_.Post(Guarded(*this, [this] { DeliverUnfinished(); }));
}

void LocalPurchases::RestoreTransactions(std::function<void(bool)> done) {
  queue_.Post(Guarded(*this, [this, done = std::move(done)] {
    if (fault == Fault::RestoreFails || !listener_) return done(false);
    for (const Product& product : products_) {
      if (Owns(product)) listener_->ProcessPurchase(product);
    }
    done(true);
  }));
}

void LocalPurchases::Record(const Product& product) {
  // A consumable gets no such entry, so Owns is false for it and a restore passes it over. The
  // time is kept as text, as a 32-bit int holds less than 25 days of milliseconds.
  if (product.kind != ProductKind::Consumable)
    record_.Set(BoughtKey(product), std::to_string(device_.UtcMilliseconds()));
  record_.Set(UnfinishedKey(product), 1);
  record_.Save();
}

void LocalPurchases::DeliverUnfinished() {
  for (const Product& product : products_) {
    if (!listener_ || !record_.Find(UnfinishedKey(product))) continue;
    listener_->ProcessPurchase(product);
    // Deleted only after the grant, so a run that ends inside ProcessPurchase delivers it again.
    // Saving after each product keeps those already granted from coming back.
    record_.Delete(UnfinishedKey(product));
    record_.Save();
  }
}

void LocalPurchases::Fail(const Product& product, PurchaseFailure reason) {
  queue_.Post([listener = listener_, product, reason] {
    if (listener) listener->OnPurchaseFailed(product, reason);
  });
}

}  // namespace tavomi
