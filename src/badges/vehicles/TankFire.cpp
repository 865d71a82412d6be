/*
 * Builds the fire button with a picture of the ammunition and turns a press into the Fired signal.
 * A press counts only if ReadyToFire was set beforehand, while PutAmmo changes the picture and
 * nothing else.
 */
#include "badges/vehicles/TankFire.h"

#include "badges/vehicles/Arena.h"
#include "core/text/LangManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Covers the two slots in the middle of the bar, and leaves the others free.
constexpr Vec2 kButtonSize{316, 150};

}  // namespace

TankFire::TankFire() {
  Button& button = AddButton(GetObject(), "Fire", {0, -6}, kButtonSize, "", palette::kRed).OnClick([this] {
    // Cleared before the signal goes out, so a second tap does nothing, and a listener that sets
    // the flag again is not overruled.
    if (std::exchange(ReadyToFire, false)) Fired.Emit();
  });
  ShieldBoardFrom(button.GetObject());
  AddBox(button.Face(), {-96, 0}, Vec2(92), palette::kOnAccent, kFullyRound);
  showBulletType_ = &button.Face()
                         .AddChild("ShowBulletType", {-96, 0}, Vec2(64))
                         .Add<Image>(Sprite(), kWhite, Image::Mode::KeepAspect);
  showBulletType_->GetObject().rotation = -90;
  AddLabel(button.Face(), {52, 0}, {184, 66}, GetText("TankFire"),
           type::kValue.In(Paint(palette::kRed).Ink()));
}

void TankFire::PutAmmo(AmmoType type) const { showBulletType_->SetSprite(ProjectileOf(type).sprite); }

}  // namespace tavomi
