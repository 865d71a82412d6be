#pragma once

#include <optional>

#include "platform/commerce/AdService.h"

namespace tavomi {

class MainQueue;

/// Ads without a network: each one is a card of the game's own, which a folder above draws.
class LocalAds final : public AdService, private Tracked {
 public:
  enum class Fault {
    None,
    NoFill,
    /// A rewarded ad takes the request and is never heard of again.
    NeverOpens,
    FailsToShow,
  };

  /// What has been asked of it since the start.
  struct Record {
    /// Empty until it is initialised.
    std::optional<bool> underAgeOfConsent;
    int requested = 0;
    std::vector<std::string> shownUnits;
  };

  explicit LocalAds(MainQueue& queue) : queue_(queue) {}

  void Initialize(bool underAgeOfConsent, std::function<void(std::string)> done) override;
  void Load(AdKind kind, const std::string& adUnit, Loaded done) override;

  /// Puts the card on screen. It ends with `CloseCard`.
  Callback<void(AdKind)> ShowCard;
  void CloseCard(bool rewardEarned);

  Fault fault = Fault::None;
  Record record;

 private:
  class Ad;

  void Open(const std::shared_ptr<Ad>& ad);
  void Post(const std::shared_ptr<Ad>& ad, Signal<> FullScreenAd::*event);

  MainQueue& queue_;
  std::shared_ptr<Ad> onScreen_;
};

}  // namespace tavomi
