#pragma once

#include "synth/Score.h"
#include "synth/Track.h"

namespace tavomi::synth {

/// The finished sound: at the score's loudness, clear of clipping, and the same on every run.
Track Render(const Score& score);

}  // namespace tavomi::synth
