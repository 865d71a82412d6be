#include "core/badges/Catalogue.h"

#include "core/text/LangManager.h"

namespace tavomi {
namespace {

/// A loadout holds one badge of each family at most.
enum class Family { None, Coins, Cures, Chomps, Vehicles, Savers };

struct Entry {
  std::string_view picture;
  int price = 0;
  float cooldown = 0;
  Family family = Family::None;
  std::string_view titleKey, unlockKey;
};

using enum Family;

// clang-format off
constexpr std::array<Entry, kBadgeCount> kEntries{{
    {"badges/wildcard",      10,  30, None,     TextKey("WildCardTitle"),  TextKey("WildCardUnlockDesc")},
    {"badges/double",        20,   0, Coins,    TextKey("DoubleTitle"),    TextKey("DoubleUnlockDesc")},
    {"badges/first-aid",     15,  60, Cures,    TextKey("FirstAidTitle"),  TextKey("FirstAidUnlockDesc")},
    {"badges/chomp",         15,  90, Chomps,   TextKey("ChompTitle"),     TextKey("ChompUnlockDesc")},
    {"badges/tank",          15,  90, Vehicles, TextKey("TankTitle"),      TextKey("TankUnlockDesc")},
    {"badges/punch",          0,   0, None,     TextKey("PunchTitle"),     TextKey("PunchUnlockDescAndroid")},
    {"badges/get-lucky",     30,  20, None,     TextKey("LuckyTitle"),     TextKey("LuckyUnlockDesc")},
    {"badges/quad",          40,   0, Coins,    TextKey("QuadTitle"),      TextKey("QuadUnlockDesc")},
    {"badges/shield",        40,  90, Cures,    TextKey("ShieldTitle"),    TextKey("ShieldUnlockDesc")},
    {"badges/good-boy",      30, 120, Chomps,   TextKey("GoodBoyTitle"),   TextKey("GoodBoyUnlockDesc")},
    {"badges/bouncing-ball", 30,  90, Vehicles, TextKey("BouncingTitle"),  TextKey("BouncingUnlockDesc")},
    {"badges/knuckles",       0,   0, None,     TextKey("KnuckleTitle"),   TextKey("KnuckleUnlockDescAndroid")},
    {"badges/credit-card",    0,   0, None,     TextKey("CreditTitle"),    TextKey("CreditUnlockDesc")},
    {"badges/fat-burner",    40,   0, None,     TextKey("FatBurnerTitle"), TextKey("FatBurnerUnlockDesc")},
    {"badges/life-saver",    15,   0, Savers,   TextKey("LifeSaverTitle"), TextKey("LifeSaverUnlockDescAndroid")},
    {"badges/cutter",        20,  60, None,     TextKey("CutterTitle"),    TextKey("CutterUnlockDesc")},
    {"badges/pinball",       40, 120, Vehicles, TextKey("PinballTitle"),   TextKey("PinballUnlockDesc")},
    {"badges/big-boom",      30,   0, Savers,   TextKey("BigBoomTitle"),   TextKey("BigBoomUnlockDescAndroid")},
}};
// clang-format on

Entry EntryOf(BadgeId badge) { return IsBadge(badge) ? kEntries[BadgeIndex(badge)] : Entry{}; }

}  // namespace

int GetBadgePrice(BadgeId badge) { return EntryOf(badge).price; }

float BadgeCooldown(BadgeId badge) { return EntryOf(badge).cooldown; }

bool IsGiftable(BadgeId badge) { return GetBadgePrice(badge) > 0; }

bool ExcludeEachOther(BadgeId a, BadgeId b) {
  const Family family = EntryOf(a).family;
  return a != b && family != None && family == EntryOf(b).family;
}

std::string BadgeTitle(BadgeId badge) { return IsBadge(badge) ? GetText(EntryOf(badge).titleKey) : ""; }

std::string BadgeUnlockDesc(BadgeId badge) { return IsBadge(badge) ? GetText(EntryOf(badge).unlockKey) : ""; }

std::string_view BadgePictureName(BadgeId badge) { return EntryOf(badge).picture; }

}  // namespace tavomi
