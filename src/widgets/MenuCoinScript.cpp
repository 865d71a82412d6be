/*
 * Flips a tier coin over to another tier and explains it in the text bubble when tapped.
 * SetNewCoinTier squeezes the coin to zero width, changes its face there and widens it again. A
 * tap goes through OnPointerClick to the blob.
 */
#include "widgets/MenuCoinScript.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/ui/Touchable.h"
#include "widgets/TextBlobScript.h"
#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kHalfFlipSeconds = 0.09f;
constexpr float kLockedScale = 0.8f;

}  // namespace

MenuCoinScript::MenuCoinScript(TierCoin& coin, TextBlobScript& blob) : coin_(coin), blob_(blob) {
  BlockTouches(GetObject());
  TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer&) { OnPointerClick(); });
}

void MenuCoinScript::SetNewCoinTier(int newTier) {
  flip_.Cancel();
  flip_ = tween::ScaleX(coin_.GetObject(), 0, kHalfFlipSeconds).Then([this, newTier] {
    // Judged when the face turns, not at the call: with progress at tier 3, tier 4 shows as locked
    // and grows back only to 0.8.
    const bool locked = newTier > Data().progress.GetTier();
    coin_.Show(newTier, locked);
    flip_ = tween::Scale(coin_.GetObject(), locked ? kLockedScale : 1, kHalfFlipSeconds).With(Ease::OutCubic);
  });
  AudioManager::AudioTouch();
}

void MenuCoinScript::OnPointerClick() {
  if (Data().progress.GetTier() <= 0) return;
  const Object& object = GetObject();
  // The lower edge of the coin's box, turned into the world point that BlobOn expects.
  blob_.BlobOn(BlobState::Tier, object.WorldTransform().Point({0, object.LocalRect().min.y}));
}

MenuCoinScript& AddMenuCoin(Object& parent, Vec2 position, float diameter, TextBlobScript& blob) {
  Object& object = parent.AddChild("TierCoin", position, Vec2(diameter));
  return object.Add<MenuCoinScript>(AddTierCoin(object, {}, diameter, Data().progress.selectedTier), blob);
}

}  // namespace tavomi
