#pragma once

#include <optional>

#include "core/StoreItemCode.h"
#include "engine/base/Signal.h"
#include "platform/commerce/PurchaseService.h"

namespace tavomi {

/// A price with its currency sign coloured, for a dark ground.
std::string FormattedPrice(std::string_view price);

/// The game's one link to the app store, for the life of the process. It starts after the first request for
/// the server's time. Results do not come back to the buyer: they go through `Data().purchases`, whose
/// signals tell the screen that is open by then.
class PurchaseManager final : public PurchaseListener {
 public:
  /// What `GetLocalizedPrice` gives when there is none.
  static constexpr std::string_view kNoPrice = "-";

  static PurchaseManager& Instance();

  PurchaseManager();

  bool IsInitialized() const { return initialized_; }
  /// It has started, or has failed to at least once.
  bool HasAnswered() const { return initialized_ || failedToStart_; }
  /// Starts the store first, if that has not worked so far.
  void BuyItem(StoreItemCode code);
  /// Grants again what the store has on record. `done` is always called.
  void RestorePurchases(Callback<void(bool success)> done = {});

  /// As `FormattedPrice` gives it.
  std::string GetLocalizedPrice(std::string_view productId) const;
  std::string GetLocalizedPrice(StoreItemCode code) const { return GetLocalizedPrice(NameOf(code)); }

  /// Called once, when the store has next started or failed to. A scene load clears it.
  Callback<void()> ActiveSubscriptionCallback;

  void OnInitialized() override;
  void OnInitializeFailed(PurchaseFailure reason) override;
  void ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;

 private:
  void TryInit();
  void BuyProductID(const std::string& id);
  const Product* Find(std::string_view id) const;
  bool Owns(StoreItemCode code) const;

  PurchaseService& service_;
  bool initialized_ = false;
  bool failedToStart_ = false;
  /// Asked for before the store had started.
  std::optional<StoreItemCode> productToTryBuy_;
};

}  // namespace tavomi
