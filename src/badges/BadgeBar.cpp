#include "badges/BadgeBar.h"

#include <fmt/format.h>

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shapes.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

constexpr float kSlotStep = 150;

/// A hollow at the place of that slot.
Object& AddBacking(Object& row, int number) {
  const float x = (static_cast<float>(number) - (BadgeBar::kSlots + 1) / 2.f) * kSlotStep;
  Object& place = row.AddChild("Place", {x, 0}, fillBadges::kSize);
  Skin(place.AddChild("Backing").Stretch(Vec2(3)).Add<Circle>(), palette::kWell);
  return place;
}

}  // namespace

BadgeBar::BadgeBar(MatchBadges& badges)
    : game_(badges.game),
      own_(game_.hud.badgeBar.AddChild("Own")),
      opponent_(game_.hud.badgeBar.AddChild("Opponent")) {
  for (int number = 1; number <= kSlots; ++number) {
    Object& slot =
        AddBacking(own_, number).AddChild(fmt::format("BadgeSlot{}", number), {}, fillBadges::kSize);
    slots_[number - 1] = &slot.Add<BadgeSlot>(badges);
    AddBacking(opponent_, number).Add<Image>();
  }
  // A raised slot reaches into the typing zone.
  own_.z = -0.1f;
  ShowOpponent(false);
  if (!game_.IsClassic()) HideLockedSlots(true);
}

BadgeSlot* BadgeBar::Find(BadgeId badge) const {
  const auto found = std::ranges::find(slots_, badge, &BadgeSlot::Badge);
  return found == slots_.end() ? nullptr : *found;
}

std::vector<BadgeId> BadgeBar::Equipped() const {
  std::vector<BadgeId> equipped;
  for (const BadgeSlot* slot : slots_) {
    if (IsBadge(slot->Badge())) equipped.push_back(slot->Badge());
  }
  return equipped;
}

void BadgeBar::HideLockedSlots(bool NoBdges) const {
  if (NoBdges) return game_.hud.badgeBar.SetActive(false);
  for (BadgeSlot* slot : slots_) {
    Object& object = slot->GetObject();
    if (slot->look.Locked()) {
      tween::Scale(object, 0, 0.3f).With(Ease::InBack).Then([&object] { object.SetActive(false); });
    } else if (!IsBadge(slot->Badge())) {
      object.SetActive(false);
    }
  }
}

void BadgeBar::ActivatePassives() const {
  using enum BadgeId;
  BadgeState& state = game_.badgeState;
  state.HasDouble = Find(Double);
  state.HasQuad = Find(Quad);
  state.CreditBadge = Find(CreditCard);
  state.SaverOnGame = Find(LifeSaver) || Find(BigBoom);

  for (const BadgeId badge : {Double, Quad, CreditCard, FatBurner, Cutter}) {
    if (BadgeSlot* slot = Find(badge)) slot->behavior.Charge();
  }
}

void BadgeBar::ActivateSelectables() const {
  for (int number = 1; number <= kSlots; ++number) Slot(number).control.GameStarted(number);
}

int BadgeBar::CheckUnusedBadges() const {
  int coins = 0;
  for (const BadgeSlot* slot : slots_) coins += slot->behavior.BadgeUsedPrice();
  return coins;
}

void BadgeBar::PutOpBadges(std::span<const BadgeId> opBadges) const {
  const std::vector<Object*> places = opponent_.Children();
  for (std::size_t i = 0; i < std::min(opBadges.size(), places.size()); ++i) {
    places[i]->Get<Image>()->SetSprite(fillBadges::GetBadgeSprite(opBadges[i]));
    places[i]->DestroyChildren();
  }
}

void BadgeBar::ShowOpponent(bool show) const {
  // The player's own stay active, since their cooldowns go on.
  own_.alpha = show ? 0 : 1;
  own_.touchable = !show;
  opponent_.SetActive(show);
}

}  // namespace tavomi
