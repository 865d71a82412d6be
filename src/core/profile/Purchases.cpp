/*
 * Applies purchases and ad rewards to the profile and tells the scene that is open. Balance,
 * ownership or subscription changes before the matching signal goes out, so a listener already
 * finds the new state. Coins and badges are saved, while the subscription flags live in memory
 * only. The queries at the end combine owned, unlocked and free badges.
 */
#include "core/profile/Purchases.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "core/time/Gifts.h"
#include "engine/base/Log.h"

namespace tavomi {

std::string_view NumToBadgeName(BadgeId badge) {
  // The order must follow BadgeIndex, since the name is looked up by position. The check below
  // keeps a value that is no badge from being used as an index.
  constexpr std::array<std::string_view, kBadgeCount> kNames{
      "Wildcard",    "Double",      "First aid", "Chomp",    "Tank",        "Punch glove",
      "Get lucky",   "Quad",        "Shield",    "Good boy", "Basket ball", "Brass knuckles",
      "Credit card", "Stack bonus", "Lifesaver", "Cutter",   "Pinball",     "Big boom"};
  return IsBadge(badge) ? kNames[BadgeIndex(badge)] : "error";
}

void Purchases::PurchasedTavocoins(StoreItemCode item) {
  // An item that holds no coins credits nothing, yet the store screen is still told that the
  // purchase has ended.
  if (const int coins = CoinsInPack(item); coins > 0) {
    data_.AddTavocoins(coins);
    AnalyticsManager::AddToUserProperty(Taxonomy::UserProperty::Tavocoins_Purchased, coins);
  }
  TellStore(item);
  data_.SaveData();
}

void Purchases::PurchasedBadge(StoreItemCode badge) {
  data_.profile.AddOwnedBadge(badge);
  TellStore(badge);
  // The match hears of this one badge only, and by now it is in the owned list.
  if (data_.curScene == SceneIndex::Match && badge == StoreItemCode::BADGE_CREDITCARD)
    CreditCardBoughtInMatch.Emit();
  data_.SaveData();
}

void Purchases::PurchasedSpecial(StoreItemCode item) {
  log::Debug("Processing purchased item in DataControl {}", NameOf(item));
  if (item == StoreItemCode::SPECIAL_REMOVEADS) AdsRemoved.Emit();
  if (item == StoreItemCode::SUBSCRIPTION_MONTH) userHasActiveSubscription = true;
  if (item == StoreItemCode::SUBSCRIPTION_UNLIMITED) userHasUnlimitedSubscription = true;
  // Sent last, when the flags above are set, so the lobby can ask HasSubscription at once.
  TellStoreOrLobby(true, item);
}

// The store's signal has no success flag, so the item itself must show the failure; the lobby gets
// false as well.
void Purchases::PurchaseFailed(StoreItemCode item) { TellStoreOrLobby(false, item); }

void Purchases::AdReward(int coins) {
  data_.AddTavocoins(coins);
  data_.SaveData();
  if (data_.curScene == SceneIndex::Match) AdRewardedInMatch.Emit(coins);
}

bool Purchases::OwnedBadge(BadgeId badge) const {
  // The two fists have codes of their own; every other badge's code is its number.
  const StoreItemCode code = BadgeNumToStoreCode(badge);
  // NONE is ruled out first, so a badge without a store code never counts as owned, even if the
  // list should contain NONE.
  return code != StoreItemCode::NONE && std::ranges::count(data_.profile.OwnedBadges, code) > 0;
}

bool Purchases::FreeOrOwnedBadge(BadgeId badge) const {
  return std::ranges::count(FreeBadgeTypes, badge) > 0 || OwnedBadge(badge);
}

int Purchases::GetNumOfBadgesUnlockedOrOwned() const {
  int count = 0;
  for (std::size_t i = 0; i < kBadgeCount; ++i) {
    // A badge that is both unlocked and owned counts once. Badges that are merely free for now are
    // left out.
    if (data_.profile.IsUnlocked(BadgeAt(i)) || OwnedBadge(BadgeAt(i))) ++count;
  }
  return count;
}

void Purchases::TellStore(StoreItemCode item) const {
  if (data_.curScene == SceneIndex::Store) CompletedInStore.Emit(item);
}

void Purchases::TellStoreOrLobby(bool success, StoreItemCode item) const {
  TellStore(item);
  if (data_.curScene == SceneIndex::VersusLobby) CompletedInLobby.Emit(success, item);
}

}  // namespace tavomi
