/*
 * Paints the bar from a list of badges and keeps at most one slot lifted. Show can be repeated
 * after each change, as it goes through all the slots.
 */
#include "badges/loadout/LoadoutSlots.h"

#include "badges/BadgeBar.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "engine/anim/Tween.h"

namespace tavomi {
namespace {

constexpr float kLiftedY = 40;
constexpr float kLiftSeconds = 0.1f;

}  // namespace

void LoadoutSlots::Show(std::span<const BadgeId> badges, bool boosted) const {
  const int owned = Data().profile.MaxBadges;
  for (int number = 1; number <= BadgeBar::kSlots; ++number) {
    fillBadges& look = bar_.Slot(number).look;
    const BadgeId badge = number <= std::ssize(badges) ? badges[number - 1] : BadgeId::None;
    if (number > owned) {
      // Only the first locked slot gets true: with three owned, that is slot 4, and the later ones
      // get false.
      look.ShowLock(number == owned + 1);
    } else if (badge == BadgeId::None) {
      look.Empty();
    } else if (badge != look.BadgeType()) {
      look.checkBadgeName(badge, GetBadgePrice(badge));
    }
    look.ShowBoost(boosted && IsBoostable(badge));
  }
}

void LoadoutSlots::LiftBadgeSlot(int number) {
  if (!CanLiftSlot || number == lifted_) return;
  const auto move = [this](int slot, float y) {
    if (slot > 0) tween::MoveY(bar_.Slot(slot).GetObject(), y, kLiftSeconds).With(Ease::OutCubic);
  };
  // Lowers the slot that was up before raising the new one; number 0 stands for none.
  move(std::exchange(lifted_, number), 0);
  move(number, kLiftedY);
}

}  // namespace tavomi
