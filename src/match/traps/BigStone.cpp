/*
 * Shows the state of a stone tile from its remaining health, which is lowered elsewhere and only
 * read here after a blow. Certain values open a crack, and 0 or less starts the crumbling, which
 * kills the tile when its shrinking ends. killingBig_ marks that stretch, so that further blows do
 * not start it again.
 */
#include "match/traps/BigStone.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "match/traps/TrapEffects.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kPunched{"traps/stone-hit"};
constexpr Clip kStoneCracked{"traps/stone-crack"};
constexpr Clip kStoneDeath{"traps/stone-death"};

constexpr int kLastTierWithHint = 2;
constexpr float kHintDelay = 3.5f;
constexpr Color kHintColor = Color::Hex(0xf4aa62);

struct Crack {
  int health;
  /// Where its dust comes out, in the tile's units, and how far that is turned.
  Vec2 position;
  float rotation;
};
// Matched exactly: a stone left with 11 cracks, while one left with 10 only sheds chips and sounds
// the punch.
constexpr Crack kCracks[] = {{11, {-2.1f, -0.12f}, 0}, {8, {1.5f, 2}, 230}, {4, {-1.58f, 2}, 320}};

}  // namespace

void BigStone::Arm() {
  if (Data().progress.GetTier() <= kLastTierWithHint) After(kHintDelay, [this] { PutTapTxtOnBig(); });
}

void BigStone::Disarm() {
  CancelCalls();
  crumbling_.Cancel();
  // Only a stone caught while crumbling has its motion reset; the flag is cleared for the next
  // use.
  if (std::exchange(killingBig_, false)) tile_.motion.Reset();
  if (tapHint_) tapHint_->Destroy();
}

void BigStone::BigBehavior() {
  if (tile_.Destroying) return;
  tile_.look.PlayChips();

  const int health = tile_.props.BigHealth;
  if (const Crack* crack = std::ranges::find(kCracks, health, &Crack::health); crack != std::end(kCracks)) {
    effects::BigFx(tile_.GetObject(), crack->position, crack->rotation);
    tile_.look.ReStart();
    tile_.look.BigFaceState(StoneMood::Damaged);
    AudioManager::PlayEffect2(kStoneCracked);
  } else if (health <= 0 && !killingBig_) {
    Crumble();
  }
  AudioManager::PlaySingle(kPunched);
}

void BigStone::Crumble() {
  killingBig_ = true;
  if (tapHint_) {
    // Stops the hint's fade-in and pulsing first, so that they do not work against the fade-out.
    tween::Cancel(*tapHint_);
    tween::Fade(*tapHint_, 0, 0.2f);
  }
  After(0.2f, [this] { effects::BigDeathFx(tile_.Position()); });
  crumbling_ = tween::Scale(tile_.look.ChildSprite(), 0, 0.3f).With(Ease::InBack).Then([this] {
    tile_.KillTile(KillReason::BigDestroyed);
  });
  AudioManager::PlayEffect2(kStoneDeath);
}

// Breaks the stone whatever health it has left: the last crack shows for 0.25 s, then the health
// drops to 0 and BigBehavior takes its usual path into Crumble.
void BigStone::BigComped() {
  if (tile_.Destroying) return;
  tile_.look.PlayChips();
  tile_.look.BigFaceState(StoneMood::Damaged);
  tile_.look.ShowFace(Face::StoneCrack3);
  After(0.25f, [this] {
    tile_.props.BigHealth = 0;
    BigBehavior();
  });
}

void BigStone::PutTapTxtOnBig() {
  // The hint comes 3.5 s after Arm, and the stone may have begun to go by then.
  if (tile_.Destroying || killingBig_) return;
  Object& hint = tile_.GetObject().AddChild("TapHint", {0, -1.58f}, {2.1f, 0.8f});
  hint.z = -0.2f;
  hint.Add<Circle>(palette::kOnAccent);
  hint.Add<Label>(Data().langVal == LangCode::Russian ? "ЖМИ" : "TAP", 0.6f, kHintColor, kFontHeavy);
  hint.alpha = 0;
  tween::Fade(hint, 1, 0.3f);
  tween::Scale(hint, 0.9f, 0.08f).With(Ease::InCubic).PingPong();
  tapHint_ = hint;
}

}  // namespace tavomi
