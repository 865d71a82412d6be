/*
 * Runs a bomb's fuse as a routine: ticks that come ever closer, then a request for the blast,
 * repeated until Blast accepts it. A held bomb waits without losing its place in the count, and a
 * match that ends or a tile that is being destroyed stops the routine at its next check. In a
 * challenge the fuse starts only after the landing, together with a borrowed dial that has to be
 * given back.
 */
#include "match/traps/BombTrap.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/draw/Graphic.h"
#include "engine/physics/Physics.h"
#include "match/traps/TrapSound.h"
#include "match/traps/Traps.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

constexpr Clip kBombClick{"traps/bomb-tick"};
constexpr Clip kBombBoom{"traps/bomb-blast"};

constexpr float kTotalBombTime = 10;
constexpr int kTotalBombLoops = 14;
/// Each interval is this many times shorter than the one before.
constexpr float kQuickening = 1.2f;
constexpr float kShortestInterval = 0.1f;
constexpr float kRetrySeconds = 0.1f;

/// Such that the intervals before the ticks add up to the whole time.
float FirstInterval() {
  // The sum of a geometric series, solved for its first term: 10 * (1 - 1/1.2) / (1 - 1/1.2^14) =
  // 1.81 s. The fourteenth interval is then about 0.17 s.
  return kTotalBombTime * (1 - 1 / kQuickening) / (1 - std::pow(1 / kQuickening, float{kTotalBombLoops}));
}

}  // namespace

Routine BombTrap::Fuse() {
  if (tile_.game.mode.onChallenge) {
    while (tile_.body.useGravity) co_await NextFrame();
    StartDial();
  }
  ticking_ = true;

  // Against the clock, so that the rounding to frames does not add up.
  float interval = FirstInterval();
  double due = Time::Now();
  for (int tick = 1;; ++tick) {
    due += interval;
    co_await Seconds(static_cast<float>(due - Time::Now()));
    while (IsHeld()) {
      co_await Seconds(kRetrySeconds);
      // Restarts the schedule from now; otherwise the ticks missed while held would all come at
      // once.
      due = Time::Now();
    }
    if (IsDud()) co_return;
    // One more short interval, about 0.14 s, passes after the last tick before the fuse is done.
    if (tick > kTotalBombLoops) break;
    interval = std::max(interval / kQuickening, kShortestInterval);
    Flash(interval);
    sound_.Play(kBombClick);
  }
  if (!tile_.game.badgeState.SaverPause) co_await CheckBombing();
}

// Blast refuses while another bomb goes off or the letters change, so the request is repeated
// every 0.1 s.
Routine BombTrap::CheckBombing() {
  while (!traps_.blast.BombBehavior(tile_)) {
    if (tile_.game.mode.onChallenge) Flash(kShortestInterval);
    co_await Seconds(kRetrySeconds);
    if (IsDud()) co_return;
  }
  ticking_ = false;
  // A challenge flips the tile at once, which would cut its own voice short.
  if (tile_.game.mode.onChallenge) {
    AudioManager::Collide(kBombBoom);
  } else {
    sound_.Play(kBombBoom);
  }
}

bool BombTrap::IsHeld() const {
  return (tile_.game.mode.onChallenge && tile_.body.useGravity) || tile_.game.state.LessonHoldsTraps();
}

bool BombTrap::IsDud() const { return tile_.game.state.GameEnded || tile_.Destroying; }

void BombTrap::StartDial() {
  dial_ = traps_.bombChallenge->GetBombRadRef(tile_);
  if (!dial_) return;
  dial_->GetObject().SetActive(true);
  dial_->GetObject().SetWorldPosition(tile_.GetObject().WorldPosition());
  dial_->fill.amount = 0;
  dialSweep_ = tween::Value(*dial_, 0, 1, kTotalBombTime, [&dial = *dial_](float spent) {
    dial.fill.amount = spent;
    if (spent > 0.5f) dial.color = palette::kRed;
  });
}

void BombTrap::Flash(float interval) {
  // Lit for at most half the interval, so the face is back before the next tick: an interval of
  // 0.14 s gives 0.07 s.
  const float seconds = std::min(0.1f, interval / 2);
  const bool swells = !tile_.game.mode.onChallenge;
  Object& sprite = tile_.look.ChildSprite();
  tile_.look.ShowFace(Face::BombLit);
  if (swells) swelling_ = tween::Scale(sprite, 1.1f, seconds).With(Ease::OutCubic);
  After(seconds, [this, swells, seconds, &sprite] {
    if (tile_.Destroying) return;
    tile_.look.ReStart();
    if (swells) swelling_ = tween::Scale(sprite, 1, seconds);
  });
}

void BombTrap::Silence() {
  StopRoutines();
  ticking_ = false;
  // Stopped before the dial goes back, or it would go on filling a dial that is no longer this
  // bomb's. The exchange below makes sure that it is released once.
  dialSweep_.Cancel();
  if (std::exchange(dial_, {})) traps_.bombChallenge->ReleaseBombRadRef(tile_);
}

void BombTrap::Disarm() {
  // Has to come before Silence, which clears ticking_.
  if (ticking_) tile_.look.ChildSprite().scale = Vec2(1);
  swelling_.Cancel();
  CancelCalls();
  Silence();
}

}  // namespace tavomi
