#pragma once

#include <string>

#include "synth/Track.h"

namespace tavomi::synth {

/// The bytes of a 16-bit stereo WAV file.
std::string EncodeWav(const Track& track);

}  // namespace tavomi::synth
