#pragma once

#include <string>
#include <string_view>

namespace tavomi {

/// The products, and two results of a purchase. A badge's code is its BadgeId, but for glove and knuckles.
enum class StoreItemCode : int {
  USER_CANCELLED = -1,
  NONE = 0,
  BADGE_WILDCARD = 1,
  BADGE_DOUBLE = 2,
  BADGE_FIRSTAID = 3,
  BADGE_CHOMP = 4,
  BADGE_TANK = 5,
  BADGE_GETLUCKY = 7,
  BADGE_QUAD = 8,
  BADGE_HEALINGSHIELD = 9,
  BADGE_GOODBOY = 10,
  BADGE_BASKETBALL = 11,
  BADGE_CREDITCARD = 13,
  BADGE_STACKBONUS = 14,
  BADGE_LIFESAVER = 15,
  BADGE_CUTTER = 16,
  BADGE_PINBALL = 17,
  BADGE_BIGBOOM = 18,
  BADGE_GLOVE = 19,
  BADGE_KNUCKLES = 20,
  TAVOCOINS_5K = 1000,
  TAVOCOINS_10K = 1001,
  TAVOCOINS_20K = 1002,
  TAVOCOINS_50K = 1003,
  TAVOCOINS_TIER1 = 1004,
  TAVOCOINS_TIER2 = 1005,
  TAVOCOINS_TIER3 = 1006,
  TAVOCOINS_TIER4 = 1007,
  SPECIAL_REMOVEADS = 2000,
  SUBSCRIPTION_MONTH = 2001,
  SUBSCRIPTION_UNLIMITED = 2002,
  SUBSCRIPTION_MONTH_TEST = 9999,
};

/// The member's name, which is also the product's generic id. The number, for a value that is no member.
std::string NameOf(StoreItemCode code);

/// The member with this name or number, or else NONE.
StoreItemCode StringCodeToEnum(std::string_view code);

/// The coins in a pack that the store sells; 0 for anything else.
constexpr int CoinsInPack(StoreItemCode pack) {
  switch (pack) {
    case StoreItemCode::TAVOCOINS_TIER1: return 500;
    case StoreItemCode::TAVOCOINS_TIER2: return 1250;
    case StoreItemCode::TAVOCOINS_TIER3: return 2250;
    case StoreItemCode::TAVOCOINS_TIER4: return 10000;
    default: return 0;
  }
}

}  // namespace tavomi
