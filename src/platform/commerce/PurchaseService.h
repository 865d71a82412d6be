#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/NamedEnum.h"

namespace tavomi {

enum class ProductKind { Consumable, NonConsumable, Subscription };

TAVOMI_NAMED_ENUM(PurchaseFailure, UserCancelled, PaymentDeclined, PurchasingUnavailable,
                  ExistingPurchasePending);

struct Product {
  /// The game's own name for it, and the store's.
  std::string id, storeId;
  ProductKind kind = ProductKind::NonConsumable;

  // Filled in by the store.
  std::string localizedPrice;
  bool availableToPurchase = false;
};

class PurchaseListener : public Tracked {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(PurchaseFailure reason) = 0;
  /// The purchase counts as complete when this returns. If it never does, it is delivered again next time.
  virtual void ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;

 protected:
  ~PurchaseListener() = default;
};

/// An app store. The listener hears from it on the main thread, in a later frame.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  /// May be called again while an earlier call is under way, or after it has failed.
  virtual void Initialize(std::vector<Product> catalogue, PurchaseListener& listener) = 0;
  /// In the catalogue's order; empty until it is initialised.
  virtual std::span<const Product> Products() const = 0;
  /// Whether the store has it on record as bought, and for a subscription as still running.
  virtual bool Owns(const Product& product) const = 0;

  virtual void InitiatePurchase(const Product& product) = 0;
  /// Delivers again all that the player owns, which is never a consumable.
  virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

}  // namespace tavomi
