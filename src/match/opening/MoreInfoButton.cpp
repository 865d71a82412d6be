/*
 * Builds a wide button from a badge picture, a caption and an info icon, and hands its click
 * signal to the owner.
 */
#include "match/opening/MoreInfoButton.h"

#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSize{460, 110};

}  // namespace

// The button takes its object's name here, so the object must be named beforehand.
MoreInfoButton::MoreInfoButton()
    : button_(AddButton(GetObject(), GetObject().name, {}, kSize, "")),
      badge_(AddBadgeIcon(button_.Face(), {-170, 0}, BadgeId::None, 76)) {
  AddLabel(button_.Face(), {4, 0}, {250, 80}, GetText("LoadoutMoreInfo"), type::kValue.Sized(38));
  AddIcon(button_.Face(), {176, 0}, 52, icons::kInfo);
}

void MoreInfoButton::ShowBadge(BadgeId badge) const { badge_.SetSprite(BadgeSprite(badge)); }

Signal<>& MoreInfoButton::Clicked() const { return button_.Clicked; }

}  // namespace tavomi
