/*
 * Follows the length of the word with two named timers, one for the glow and one for the drum. A
 * tap starts whichever is due and not yet pending, and each timer then reads the current length on
 * every round and stops when the word has become too short. Roll and cymbal share one audio
 * source, so the code checks which clip is loaded before it stops or restarts it.
 */
#include "board/LongWordFeedback.h"

#include "board/gameConstructor.h"
#include "engine/audio/AudioSource.h"

namespace tavomi {
namespace {

constexpr Clip kDrum{"board/drum"};
constexpr Clip kCymbal{"board/cymbal"};
constexpr char kGlowCall[] = "LoopLengthBonusAnimation";
constexpr char kDrumCall[] = "DrumLoop";

constexpr int kGlowFrom = 3;
constexpr int kDrumFrom = 7;

float GlowPeriod(int letters) {
  // Three letters glow every 2 seconds. The curve then gives about 1.46 for four, 0.86 for seven
  // and 0.33 for eleven, and longer words stay at 0.25.
  if (letters == kGlowFrom) return 2;
  const auto n = static_cast<float>(letters);
  return letters > 11 ? 0.25f : 0.0097f * n * n - 0.307f * n + 2.53f;
}

// Seven letters give 0.05, and the cap of 0.5 is reached at sixteen.
float DrumVolume(int letters) { return std::min(0.05f * static_cast<float>(letters) - 0.3f, 0.5f); }

}  // namespace

void LongWordFeedback::AnimateSelectedTiles() {
  const int length = game_.word.Size();
  if (length >= kDrumFrom && !IsPending(kDrumCall)) Every(kDrumCall, 0.2f, 0.2f, [this] { DrumLoop(); });
  if (length < kGlowFrom || IsPending(kGlowCall)) return;

  // The tile that was just tapped is busy with its own pulse.
  Glow(length - 1, 0.76f);
  After(kGlowCall, GlowPeriod(kGlowFrom), [this] { LoopLengthBonusAnimation(); });
}

void LongWordFeedback::Glow(int tiles, float seconds) const {
  for (int i = 0; i < tiles; ++i) {
    // The wildcard has no tile and is passed over.
    if (const TileRef& tile = game_.word.Entries()[i].tile) tile->motion.LengthBonusCandy(seconds);
  }
}

void LongWordFeedback::LoopLengthBonusAnimation() {
  const int length = game_.word.Size();
  if (length < kGlowFrom) return;

  const float period = GlowPeriod(length);
  Glow(length, 0.42f * period);
  game_.badges->PulseCoinBadge(0.45f * period);
  After(kGlowCall, period, [this] { LoopLengthBonusAnimation(); });
}

void LongWordFeedback::DrumLoop() {
  const int length = game_.word.Size();
  if (length < kDrumFrom) return CancelDrum();
  drum_.SetVolume(DrumVolume(length));
  // The cymbal may have taken the source since the last round, so the clip is checked as well as
  // the playing state.
  if (drum_.GetClip() != kDrum || !drum_.IsPlaying()) drum_.SetLoop(true).Play(kDrum);
}

void LongWordFeedback::CancelDrum() {
  Cancel(kDrumCall);
  // A cymbal that is ringing out is left to finish.
  if (drum_.GetClip() == kDrum) drum_.Stop();
}

void LongWordFeedback::CymbalSplash(int length) {
  if (length >= kDrumFrom) drum_.SetLoop(false).Play(kCymbal);
}

void LongWordFeedback::DrumOnGameOver(bool start) {
  // A swell still running would go on writing its own volume over the one set below.
  swell_.Cancel();
  if (!start) return drum_.SetLoop(false).SetVolume(0.4f).Play(kCymbal);
  drum_.SetLoop(true).SetVolume(0).Play(kDrum);
  swell_ = tween::Value(drum_, 0, 0.3f, 1.8f, [&drum = drum_](float volume) { drum.SetVolume(volume); });
}

}  // namespace tavomi
