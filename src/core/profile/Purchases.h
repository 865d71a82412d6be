#pragma once

#include <string_view>
#include <vector>

#include "core/BadgeId.h"
#include "core/StoreItemCode.h"
#include "engine/base/Signal.h"

namespace tavomi {

class DataControl;

/// The badge's plain English name; "error" for what is no badge.
std::string_view NumToBadgeName(BadgeId badge);

/// Where a purchase or an ad's reward takes effect, whichever screen it came from, and what the player
/// may therefore use for free.
class Purchases {
 public:
  explicit Purchases(DataControl& data) : data_(data) {}

  /// These two save.
  void PurchasedTavocoins(StoreItemCode item);
  void PurchasedBadge(StoreItemCode badge);
  /// Ad removal or a subscription. Nothing is saved: the store establishes them again at each start.
  void PurchasedSpecial(StoreItemCode item);
  /// With NONE or USER_CANCELLED.
  void PurchaseFailed(StoreItemCode item);
  /// Credits the coins for an ad that was watched. Saves.
  void AdReward(int coins);

  bool OwnedBadge(BadgeId badge) const;
  bool FreeOrOwnedBadge(BadgeId badge) const;
  int GetNumOfBadgesUnlockedOrOwned() const;
  /// Either subscription spares the versus lives.
  bool HasSubscription() const { return userHasActiveSubscription || userHasUnlimitedSubscription; }

  /// The badges that are free for now, such as gifts. Not saved.
  std::vector<BadgeId> FreeBadgeTypes;
  bool userHasActiveSubscription = false;
  bool userHasUnlimitedSubscription = false;

  /// Ad removal has been bought.
  Signal<> AdsRemoved;

  // For the screen that is open. Each is emitted only in its own scene.

  /// Any purchase has ended, with the item or with NONE or USER_CANCELLED.
  Signal<StoreItemCode> CompletedInStore;
  /// A special was bought (true), or a purchase failed (false).
  Signal<bool, StoreItemCode> CompletedInLobby;
  Signal<> CreditCardBoughtInMatch;
  /// With the coins, which are already in the balance.
  Signal<int> AdRewardedInMatch;

 private:
  void TellStore(StoreItemCode item) const;
  void TellStoreOrLobby(bool success, StoreItemCode item) const;

  DataControl& data_;
};

}  // namespace tavomi
