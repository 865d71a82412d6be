#include "core/time/Gifts.h"

#include <algorithm>

#include "core/PrefKeys.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr std::array kBadgeGifts{Gift::RandomBadge, Gift::SpecificBadge};
constexpr std::array kStampKeys{pref::kLastRandBadgeStamp, pref::kLastSpecificBadgeStamp,
                                pref::kLastTavocoinGiftStamp};
constexpr std::array kCodeKeys{pref::kLastRandBadgeCode, pref::kLastSpecificBadgeCode};

constexpr std::size_t Index(Gift gift) { return static_cast<std::size_t>(gift); }

bool Has(const auto& badges, BadgeId badge) { return std::ranges::find(badges, badge) != badges.end(); }

}  // namespace

StoreItemCode BadgeNumToStoreCode(BadgeId badge) {
  if (badge == BadgeId::Punch) return StoreItemCode::BADGE_GLOVE;
  if (badge == BadgeId::Knuckles) return StoreItemCode::BADGE_KNUCKLES;
  return IsBadge(badge) ? static_cast<StoreItemCode>(badge) : StoreItemCode::NONE;
}

BadgeId StoreCodeToBadgeNum(StoreItemCode code) {
  for (std::size_t index = 0; index < kBadgeCount; ++index) {
    if (BadgeNumToStoreCode(BadgeAt(index)) == code) return BadgeAt(index);
  }
  return BadgeId::None;
}

Gifts::Gifts(ServerTime& time, std::vector<BadgeId>& freeBadges) : time_(time), freeBadges_(freeBadges) {
  time.TimeArrived.Connect(*this, [this] { CacheGiftBadgesGiven(); });
}

std::int64_t Gifts::SecsSinceLast(Gift gift) const {
  const std::optional<std::int64_t> stamp = StoredStamp(kStampKeys[Index(gift)]);
  return stamp ? time_.GetCurTimestamp() - *stamp : kCooldownSeconds + 1;
}

int Gifts::SecsUntilNew(Gift gift) const {
  return kCooldownSeconds -
         static_cast<int>(std::clamp<std::int64_t>(SecsSinceLast(gift), 0, kCooldownSeconds));
}

void Gifts::OnBadgeGiven(Gift gift, BadgeId badge) {
  ReplaceBadge(gift, badge);
  Prefs::SetInt(kCodeKeys[Index(gift)], static_cast<int>(BadgeNumToStoreCode(badge)));
  StoreStamp(kStampKeys[Index(gift)], time_.GetCurTimestamp());
}

void Gifts::OnTavocoinsGiftGiven() {
  StoreStamp(kStampKeys[Index(Gift::Tavocoins)], time_.GetCurTimestamp());
}

BadgeId Gifts::CurBadgeGiven(Gift gift) const {
  return CanHaveNew(gift) ? BadgeId::None : badges_[Index(gift)];
}

void Gifts::CheckBadgeGiftsState() {
  for (const Gift gift : kBadgeGifts) {
    if (CanHaveNew(gift)) ReplaceBadge(gift, BadgeId::None);
  }
}

void Gifts::CacheGiftBadgesGiven() {
  // A gift that a clock ahead of this one stamped counts as given now, or its cooldown would outlast it.
  const std::int64_t now = time_.GetCurTimestamp();
  for (const char* key : kStampKeys) {
    if (const std::optional<std::int64_t> stamp = StoredStamp(key); stamp && *stamp > now)
      StoreStamp(key, now);
  }
  CheckBadgeGiftsState();
  for (const Gift gift : kBadgeGifts) {
    if (CanHaveNew(gift)) continue;
    const BadgeId badge = StoreCodeToBadgeNum(StoreItemCode{Prefs::GetInt(kCodeKeys[Index(gift)])});
    ReplaceBadge(gift, badge);
    if (IsBadge(badge) && !Has(freeBadges_, badge)) freeBadges_.push_back(badge);
  }
}

void Gifts::ReplaceBadge(Gift gift, BadgeId badge) {
  const BadgeId old = std::exchange(badges_[Index(gift)], badge);
  // Both gifts can be the same badge.
  if (!Has(badges_, old)) std::erase(freeBadges_, old);
}

}  // namespace tavomi
