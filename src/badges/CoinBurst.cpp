/*
 * Makes the slot of a coin badge hop, spill coins and pulse. Both effects look the slot up afresh
 * and do nothing if the badge is not in the bar. A single fountain, a child of the bar, is moved
 * to the slot and restyled before it plays.
 */
#include "badges/CoinBurst.h"

#include "badges/MatchBadges.h"
#include "badges/vehicles/Arena.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/draw/Particles.h"
#include "widgets/Icons.h"

namespace tavomi {
namespace {

constexpr Clip kCoin{"badges/coins"};
constexpr Sprite kQuadCoin{"badges/effects/coin-quad"};

Particles& AddFountain(Object& bar) {
  Object& fountain = bar.AddChild("BadgeParticleEm");
  fountain.order = order::kVehicle;
  return fountain.Add<Particles>(ParticleStyle{.duration = 1,
                                               .playOnEnable = false,
                                               .spread = 44,
                                               .speed = {950, 1400},
                                               .gravity = 2600,
                                               .life = {0.8f, 1},
                                               .size = {54, 70},
                                               .tumble = {200, 500}});
}

}  // namespace

CoinBurst::CoinBurst(MatchBadges& badges) : badges_(badges), coins_(AddFountain(badges.game.hud.badgeBar)) {}

// Quad goes before Double; the result is null when the chosen one is not in the bar.
BadgeSlot* CoinBurst::Slot() const {
  return badges_.bar.Find(badges_.game.badgeState.HasQuad ? BadgeId::Quad : BadgeId::Double);
}

void CoinBurst::CoinCandy(bool isQuad, int letters) {
  const BadgeSlot* slot = Slot();
  // A word that comes during a hop gets no coins or sound either, and the hop is left to finish.
  if (!slot || hop_.IsRunning()) return;

  coins_.GetObject().SetWorldPosition(slot->GetObject().WorldPosition());
  // Longer words spill more: 5 letters give a rate of 11, and 8 give 17.
  coins_.style.rate = static_cast<float>(2 * letters + 1);
  coins_.style.sprite = isQuad ? kQuadCoin : icons::kCoin;
  coins_.Play();
  AudioManager::PlayEffect3(kCoin);
  hop_ = tween::MoveY(slot->GetObject(), 120, 0.2f).With(Ease::OutQuad).PingPong(2);
}

void CoinBurst::PulseSlot(float seconds) const {
  const BadgeSlot* slot = Slot();
  if (!slot) return;
  // Back to full size first, or a pulse that cuts into another would start from a swollen slot.
  slot->GetObject().scale = Vec2(1);
  tween::Scale(slot->GetObject(), 1.06f, seconds).With(Ease::OutQuad).PingPong(2);
}

}  // namespace tavomi
