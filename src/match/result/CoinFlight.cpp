/*
 * Coins are emitted by one or more calls to `Spill`, each with an emitter of its own, and `FlyTo`
 * then steers the coins of all emitters to one target and destroys the emitters. Coins can leave
 * from several places and still count as one flight.
 */
#include "match/result/CoinFlight.h"

namespace tavomi {
namespace {

constexpr float kSpillSeconds = 0.2f;
/// In world units a second, and its growth in each sixtieth of a second.
constexpr float kDefCoinSpeed = 1.6f;
constexpr float kSpeedUp = 1.1f;

/// Says whether it has arrived.
bool MoveTowards(Particle& coin, Vec2 target, float step) {
  // A coin within one step counts as arrived, so it can't overshoot, and a distance of zero never
  // reaches the division. With a step of 4, a coin 10 away goes to 6, then 2, then arrives.
  const Vec2 way = target - coin.position;
  if (Length(way) <= step) return true;
  coin.position += way * (step / Length(way));
  return false;
}

}  // namespace

void CoinFlight::Spill(const Object& from, float rate, Sprite coin) {
  Object& emitter = parent_->AddChild("Coins");
  emitter.SetWorldPosition(from.WorldPosition());
  emitters_.push_back(&emitter.Add<Particles>(ParticleStyle{.sprite = coin,
                                                            .rate = rate,
                                                            .duration = kSpillSeconds,
                                                            .radius = 30,
                                                            .speed = {450, 1250},
                                                            .drag = 5,
                                                            .life = 10,
                                                            .size = {54, 70},
                                                            .rotation = {-25, 25},
                                                            .spin = {10, 50},
                                                            .fade = 0}));
}

// The flight and the target must outlive the routine, which uses both again after each frame. With
// no live coins it ends after one frame, without calling `arrived`.
Routine CoinFlight::FlyTo(const Object& target, std::function<void()> arrived) {
  for (Particles* emitter : emitters_) emitter->paused = true;

  float speed = kDefCoinSpeed;
  // Each pass clears the flag, and any coin still on its way sets it again. Size 0 marks a coin
  // that has landed, so it is counted once.
  for (bool flying = true; std::exchange(flying, false);) {
    co_await NextFrame();
    // The exponent makes the growth independent of the frame rate: a frame of 1/30 second
    // multiplies by 1.21, the same as two of 1/60.
    speed *= std::pow(kSpeedUp, Time::Delta() * 60);
    for (Particles* emitter : emitters_) {
      for (Particle& coin : emitter->Live()) {
        if (coin.size == 0) continue;
        if (MoveTowards(coin, target.WorldPosition(), speed * Time::Delta())) {
          coin.size = 0;
          arrived();
        } else {
          flying = true;
        }
      }
    }
  }
  for (Particles* emitter : std::exchange(emitters_, {})) emitter->GetObject().Destroy();
}

}  // namespace tavomi
