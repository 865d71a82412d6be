#pragma once

#include <array>

#include "core/StoreItemCode.h"
#include "engine/draw/Sprite.h"
#include "platform/commerce/PurchaseService.h"

namespace tavomi {

// What is for sale, in the order in which it is registered with the store.

inline constexpr std::array kSoldBadges{
    StoreItemCode::BADGE_WILDCARD,   StoreItemCode::BADGE_GETLUCKY,   StoreItemCode::BADGE_DOUBLE,
    StoreItemCode::BADGE_QUAD,       StoreItemCode::BADGE_CREDITCARD, StoreItemCode::BADGE_TANK,
    StoreItemCode::BADGE_BASKETBALL, StoreItemCode::BADGE_PINBALL,    StoreItemCode::BADGE_CHOMP,
    StoreItemCode::BADGE_GOODBOY,    StoreItemCode::BADGE_FIRSTAID,   StoreItemCode::BADGE_HEALINGSHIELD,
    StoreItemCode::BADGE_CUTTER,     StoreItemCode::BADGE_STACKBONUS, StoreItemCode::BADGE_LIFESAVER,
    StoreItemCode::BADGE_BIGBOOM};
inline constexpr std::array kCoinPacks{StoreItemCode::TAVOCOINS_TIER1, StoreItemCode::TAVOCOINS_TIER2,
                                       StoreItemCode::TAVOCOINS_TIER3, StoreItemCode::TAVOCOINS_TIER4};
inline constexpr std::array kSpecials{StoreItemCode::SPECIAL_REMOVEADS, StoreItemCode::SUBSCRIPTION_UNLIMITED,
                                      StoreItemCode::SUBSCRIPTION_MONTH};

bool IsSoldBadge(StoreItemCode code);
bool IsCoinPack(StoreItemCode code);
bool IsSpecial(StoreItemCode code);

/// All of the above, with the store's ids from the settings.
std::vector<Product> Catalogue();

/// For what is in the catalogue.
std::string ProductName(StoreItemCode code);
Sprite ProductPicture(StoreItemCode code);

}  // namespace tavomi
