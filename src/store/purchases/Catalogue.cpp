/*
 * Turns the header's lists of item codes into the products to register with the store, and gives a
 * code its shown name and picture. The three tests sort a code by the list it stands in, and the
 * purchase manager relies on them to choose what to grant. The name and the picture treat any code
 * that is not matched earlier as a badge, so they hold just for codes from those lists.
 */
#include "store/purchases/Catalogue.h"

#include "core/badges/Catalogue.h"
#include "core/text/LangManager.h"
#include "core/time/Gifts.h"
#include "platform/Platform.h"
#include "widgets/Labels.h"

namespace tavomi {

using enum StoreItemCode;

bool IsSoldBadge(StoreItemCode code) { return std::ranges::count(kSoldBadges, code) > 0; }
bool IsCoinPack(StoreItemCode code) { return std::ranges::count(kCoinPacks, code) > 0; }
bool IsSpecial(StoreItemCode code) { return std::ranges::count(kSpecials, code) > 0; }

std::vector<Product> Catalogue() {
  std::vector<Product> products;
  const auto add = [&](StoreItemCode code, ProductKind kind) {
    const std::string id = NameOf(code);
    // Each listed code needs an entry under its name in the settings, as `at` makes none up.
    products.push_back({.id = id, .storeId = Platform::Get().settings.products.at(id), .kind = kind});
  };
  for (const StoreItemCode badge : kSoldBadges) add(badge, ProductKind::NonConsumable);
  for (const StoreItemCode pack : kCoinPacks) add(pack, ProductKind::Consumable);
  // Of the specials, just the month is a subscription to the store. SUBSCRIPTION_UNLIMITED is
  // bought once and kept, in spite of its name.
  for (const StoreItemCode special : kSpecials)
    add(special, special == SUBSCRIPTION_MONTH ? ProductKind::Subscription : ProductKind::NonConsumable);
  return products;
}

std::string ProductName(StoreItemCode code) {
  if (IsCoinPack(code)) return GroupedNumber(CoinsInPack(code)) + " tavocoins";
  switch (code) {
    case SPECIAL_REMOVEADS: return GetText("StoreRemoveAdsTitle");
    case SUBSCRIPTION_MONTH: return GetText("MonthlySubscriptionTitle");
    case SUBSCRIPTION_UNLIMITED: return GetText("StoreUnlimitedTitle");
    default: return BadgeTitle(StoreCodeToBadgeNum(code));
  }
}

Sprite ProductPicture(StoreItemCode code) {
  switch (code) {
    case TAVOCOINS_TIER1: return "store/coins-stack";
    case TAVOCOINS_TIER2: return "store/coins-pile";
    case TAVOCOINS_TIER3: return "store/coins-bag";
    case TAVOCOINS_TIER4: return "store/coins-chest";
    case SPECIAL_REMOVEADS: return "store/no-ads";
    case SUBSCRIPTION_MONTH: return "store/month";
    case SUBSCRIPTION_UNLIMITED: return "store/unlimited";
    default: return Sprite(BadgePictureName(StoreCodeToBadgeNum(code)));
  }
}

}  // namespace tavomi
