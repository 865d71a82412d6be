#pragma once

#include "synth/Track.h"

namespace tavomi::synth {

/// Adds reverberation, which lengthens the track. A higher `amount`, up to 1, is louder and longer.
void AddRoom(Track& track, float amount);

}  // namespace tavomi::synth
