#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/BadgeId.h"
#include "core/StoreItemCode.h"
#include "core/time/ServerTime.h"

namespace tavomi {

/// NONE for what is no badge, and BadgeId::None the other way.
StoreItemCode BadgeNumToStoreCode(BadgeId badge);
BadgeId StoreCodeToBadgeNum(StoreItemCode code);

/// What a rewarded ad can give.
enum class Gift { RandomBadge, SpecificBadge, Tavocoins };

/// The half hour, by the server's clock, that each kind of gift takes to come again. A badge that was given
/// stays free for that long, also after a restart. Without the server's time no cooldown ends.
class Gifts : public Tracked {
 public:
  static constexpr int kCooldownSeconds = 1800;

  Gifts(ServerTime& time, std::vector<BadgeId>& freeBadges);

  /// A gift that was never given is a second past its cooldown. Negative without the server's time.
  std::int64_t SecsSinceLast(Gift gift) const;
  bool CanHaveNew(Gift gift) const { return SecsSinceLast(gift) >= kCooldownSeconds; }
  /// From the whole cooldown down to 0.
  int SecsUntilNew(Gift gift) const;

  /// These start the cooldown. Handing over the gift, as by adding it to the free badges, is up to the
  /// caller.
  void OnRandomGiftBadgeGiven(BadgeId badge) { OnBadgeGiven(Gift::RandomBadge, badge); }
  void OnSpecificGiftBadgeGiven(BadgeId badge) { OnBadgeGiven(Gift::SpecificBadge, badge); }
  void OnTavocoinsGiftGiven();

  /// The badge of that gift while its cooldown runs, else None.
  BadgeId CurBadgeGiven(Gift gift) const;
  /// Takes the gifts whose time is up out of the free badges.
  void CheckBadgeGiftsState();

 private:
  void OnBadgeGiven(Gift gift, BadgeId badge);
  void CacheGiftBadgesGiven();
  void ReplaceBadge(Gift gift, BadgeId badge);

  const ServerTime& time_;
  std::vector<BadgeId>& freeBadges_;
  /// By Gift.
  std::array<BadgeId, 3> badges_{};
};

}  // namespace tavomi
