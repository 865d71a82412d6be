#pragma once

#include <chrono>
#include <optional>

#include "engine/base/Signal.h"
#include "platform/base/PrefStore.h"
#include "platform/commerce/PurchaseService.h"

namespace tavomi {

class Device;
struct Settings;

/// A store that charges nothing: a sheet, which a folder above draws, and a record of what was bought that
/// lies outside the save file.
class LocalPurchases final : public PurchaseService, private Tracked {
 public:
  static constexpr char kFileName[] = "purchases.json";
  /// A subscription runs this long and does not renew itself.
  static constexpr std::chrono::days kSubscriptionPeriod{30};

  enum class Fault { None, InitFails, Unavailable, PaymentFails, RestoreFails };

  LocalPurchases(const std::filesystem::path& dataDir, MainQueue& queue, const Settings& settings,
                 const Device& device);

  void Initialize(std::vector<Product> catalogue, PurchaseListener& listener) override;
  std::span<const Product> Products() const override { return products_; }
  bool Owns(const Product& product) const override;
  void InitiatePurchase(const Product& product) override;
  void RestoreTransactions(std::function<void(bool)> done) override;

  /// Puts the sheet on screen. It ends with `CloseSheet`.
  Callback<void(const Product&)> ShowSheet;
  void CloseSheet(bool buy);

  Fault fault = Fault::None;

 private:
  void Start(std::vector<Product> catalogue);
  void Record(const Product& product);
  void DeliverUnfinished();
  void Fail(const Product& product, PurchaseFailure reason);

  MainQueue& queue_;
  const Settings& settings_;
  const Device& device_;
  PrefStore record_;
  Ref<PurchaseListener> listener_;
  std::vector<Product> products_;
  std::optional<Product> onSheet_;
};

}  // namespace tavomi
