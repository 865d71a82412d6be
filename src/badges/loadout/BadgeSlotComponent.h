#pragma once

#include "core/BadgeId.h"
#include "engine/scene/Object.h"
#include "widgets/Palette.h"

namespace tavomi {

class BadgeManager;
class Graphic;
class Image;
class Label;
class Particles;

/// One badge's card in the loadout. A tap equips the badge, puts it back, or asks how it is unlocked.
class BadgeSlotComponent final : public Component {
 public:
  static constexpr Vec2 kSize{272, 228};

  BadgeSlotComponent(BadgeManager& manager, BadgeId badge);

  /// Draws the badge as available, lent or locked.
  void ApplyValue();
  /// Celebrates a new unlock until the card is tapped.
  void PutUnlockCandy();

  // These two lend the badge and equip it.
  void EquipTutoBadge();
  void EquipFreeBadgeFromAd();
  /// After a lock, the next tap that gets through lends the badge.
  void LockForTutorial(bool lock);

  /// Shows the card at rest, unless its badge is equipped.
  void DeHighlight();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void BadgeRelease();
  void TapUsable();
  void Equip();
  void Raise(std::string value, Paint paint);
  /// Says whether the badge was new.
  bool MarkAsSeen() const;
  void ShowGiftClock();
  Routine ConfetiOn();

  BadgeManager& manager_;
  const BadgeId badge_;
  Graphic& well_;
  Label& value_;
  /// Rises and falls with all that is on it.
  Object& lift_;
  Image& picture_;
  Object& lock_;
  Object& mark_;
  Object& ribbon_;
  Ref<Object> countdown_;
  Particles* confetti_ = nullptr;
  bool pressed_ = false;
  bool canPress_ = true;
  bool onTuto_ = false;
  bool loopConfeti_ = false;
};

}  // namespace tavomi
