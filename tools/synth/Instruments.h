#pragma once

#include <string_view>
#include <vector>

namespace tavomi::synth {

/// A recipe for a tone: sine partials and noise, through a filter that follows the pitch.
struct Instrument {
  struct Partial {
    /// Of the note's pitch.
    float ratio;
    float level;
    /// How much faster than the note it fades: that many times 60 dB over the note's length.
    float damping = 0;
  };

  enum class Pass { All, Low, Band, High };

  struct Filter {
    Pass pass = Pass::All;
    /// The cut-off, as a multiple of the note's pitch.
    float ratio = 1;
    float resonance = 0.7f;
  };

  std::string_view name;
  float attack = 0.003f;
  /// A held note keeps its level for its length, and then fades for this many seconds.
  /// Without a release the note is struck, and dies away over its length.
  float release = 0;
  std::vector<Partial> partials;
  float noise = 0;
  Filter filter;
  /// The note starts this many octaves sharp and falls onto its pitch at once, like a drum's skin.
  float drop = 0;
  /// In semitones.
  float vibrato = 0;
};

/// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace tavomi::synth
