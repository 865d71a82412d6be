#pragma once

#include <istream>
#include <optional>
#include <vector>

namespace tavomi::synth {

struct Instrument;

/// Times are in seconds.
struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;
  /// In hertz. With several, the pitch glides through them over the note's length.
  std::vector<float> pitches;
  float volume = 1;
  /// From -1 (left) to 1 (right).
  float pan = 0;
  /// In place of the instrument's own.
  std::optional<float> attack;
};

/// A sound as docs/sound.md describes it.
struct Score {
  std::vector<Note> notes;
  /// Decibels above or below the standard loudness.
  float level = 0;
  /// How much reverberation, from 0 to 1.
  float room = 0;
  /// The length of a sound that repeats without a joint.
  std::optional<double> loop;
};

/// Throws `std::runtime_error`, naming the line, for anything that it does not understand.
Score ParseScore(std::istream& text);

}  // namespace tavomi::synth
