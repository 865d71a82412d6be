#pragma once

#include <random>

#include "synth/Score.h"
#include "synth/Track.h"

namespace tavomi::synth {

/// Adds one note to the track, which grows to hold it.
void PlayNote(const Note& note, std::minstd_rand& noise, Track& track);

}  // namespace tavomi::synth
