/*
 * Cures the board for First Aid and the Shield, both through `Cure`; the Shield also raises the
 * `Shielded` flag, which a timer lowers 26 seconds later.
 */
#include "badges/Healing.h"

#include "badges/MatchBadges.h"
#include "board/PillCure.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"

namespace tavomi {
namespace {

constexpr Clip kPillAudio{"badges/pill"};
constexpr float kShieldSeconds = 26;

}  // namespace

void Healing::FirstAid() {
  badges_.banners.PillUiAnim();
  Cure();
}

void Healing::Shield() {
  badges_.game.badgeState.Shielded = true;
  After("ShieldTime", kShieldSeconds, [this] { badges_.game.badgeState.Shielded = false; });
  badges_.banners.shieldFlag.Put();
  Cure();
}

void Healing::Cure() {
  AudioManager::PlayEffect2(kPillAudio);
  Run(PillbCo(badges_.game));
}

}  // namespace tavomi
