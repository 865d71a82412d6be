/*
 * Warns with a red overlay, lit columns and a sound while listed tiles stand too high. Two loops
 * share deathObjs_: Watch prunes it every two seconds and ends when it is empty, while BloodSpeed
 * runs after each danger pulse and sets the pace of the next. The time warning repeats on the same
 * overlay, and pulse_ holds whichever fade came last.
 */
#include "board/DangerWatch.h"

#include "board/gameConstructor.h"
#include "engine/audio/AudioSource.h"

namespace tavomi {
namespace {

constexpr Clip kDanger{"board/danger"};
constexpr char kPauseHold[] = "CanPauseAgain";
constexpr float kRoundSeconds = 2;
constexpr float kPulseAlpha = 0.15f;
constexpr float kTimeoutAlpha = 0.12f;
/// Columns whose tops are this close count as equally high.
constexpr float kSameHeight = 0.1f;

float HeightOf(const TileRef& tile) { return tile->Position().y; }
bool IsGone(const TileRef& tile) { return !tile || !tile->IsActive(); }

}  // namespace

void DangerWatch::AddDeathObj(touchController& tile) {
  // A tile reported again is kept once.
  if (std::ranges::find(deathObjs_, TileRef(tile)) == deathObjs_.end()) deathObjs_.emplace_back(tile);
  if (!IsChecking()) {
    watch_ = Run(Watch());
  } else if (!pulse_.IsRunning()) {
    // The last danger was cleared within this round, and its pulse has died away.
    BloodSpeed();
  }
}

Routine DangerWatch::Watch() {
  PulseForHeight(1, 1);
  do {
    game_.badges->OnDangerRound();
    co_await Seconds(kRoundSeconds);
    std::erase_if(deathObjs_, [](const TileRef& tile) {
      return IsGone(tile) || HeightOf(tile) < geometry::kDangerHeight;
    });
  } while (!deathObjs_.empty());
  FadeOverlay();
}

Tween DangerWatch::Pulse(float alpha, float seconds, float pitch) {
  Graphic& overlay = game_.hud.field.RedBg;
  pulse_.Cancel();
  // A pulse cut short may leave some red behind, so the new one starts from clear.
  overlay.color.a = 0;
  sound_.SetPitch(pitch).Play(kDanger);
  return pulse_ = tween::Fade(overlay, alpha, seconds).PingPong(2);
}

void DangerWatch::PulseForHeight(float seconds, float pitch) {
  Pulse(kPulseAlpha, seconds, pitch).Then(*this, [this] { BloodSpeed(); });
}

void DangerWatch::LoopTimeoutWarning() {
  if (!game_.state.GameOver) Pulse(kTimeoutAlpha, 0.6f, 1).Then(*this, [this] { LoopTimeoutWarning(); });
}

void DangerWatch::BloodSpeed() {
  // Heights are read through the references, so those that are gone must be dropped first.
  std::erase_if(deathObjs_, IsGone);
  // This also guards std::ranges::max below, which must not be given an empty range.
  if (game_.state.GameOver || deathObjs_.empty()) return;

  const TileRef highest = std::ranges::max(deathObjs_, {}, HeightOf);
  // A big tile is urgent at any height above the danger line or below it.
  const bool urgent = HeightOf(highest) > geometry::kUrgentHeight || highest->props.IsBig;
  if (!urgent && HeightOf(highest) <= geometry::kDangerHeight) return;

  const float seconds = urgent ? 0.4f : 0.7f;
  PulseForHeight(seconds, urgent ? 1.2f : 1.1f);
  for (const TileRef& tile : deathObjs_) {
    // Only columns level with the highest light up: with that at 3.0, a tile at 2.95 counts and
    // one at 2.85 does not.
    if (HeightOf(highest) - HeightOf(tile) >= kSameHeight) continue;
    // Columns count from 1 and the stripes from 0.
    Graphic& stripe = *game_.hud.field.RedCols.at(tile->props.Column - 1);
    tween::Cancel(stripe.GetObject());
    stripe.color.a = 0;
    tween::Fade(stripe, kPulseAlpha, seconds).PingPong(2);
  }
}

void DangerWatch::FadeOverlay() {
  pulse_.Cancel();
  pulse_ = tween::Fade(game_.hud.field.RedBg, 0, 1);
}

void DangerWatch::Reset() {
  pulse_.Cancel();
  game_.hud.field.RedBg.color.a = 0;
  deathObjs_.clear();
}

void DangerWatch::GameoverNOPause(bool byBig) {
  game_.state.CanPause = false;
  // The latest call alone decides when pausing returns; an older timer could otherwise end the
  // hold early.
  Cancel(kPauseHold);
  After(kPauseHold, byBig ? 2.6f : 1.1f, [this] {
    // If the match has ended meanwhile, pausing stays off.
    if (!game_.state.GameOver) game_.state.CanPause = true;
  });
}

}  // namespace tavomi
