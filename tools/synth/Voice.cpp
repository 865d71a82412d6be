#include "synth/Voice.h"

#include <algorithm>
#include <numbers>

#include "synth/Instruments.h"

namespace tavomi::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Partials and cut-offs stay below this, well clear of aliasing.
constexpr float kHighestHertz = 17000;
constexpr float kDropSeconds = 0.018f;
constexpr float kVibratoHertz = 5.2f;
/// How far a struck note has died away when its last fade closes it.
constexpr float kRingDecibels = -36;

/// From 0 to 1 without a corner at either end.
float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

float EnvelopeAt(const Note& note, float time) {
  const Instrument& instrument = *note.instrument;
  const float attack = std::min<float>(note.attack.value_or(instrument.attack), note.length);
  const float rise = Smooth(time / attack);
  if (instrument.release > 0) return rise * Smooth(1 - (time - note.length) / instrument.release);

  const float progress = time / note.length;
  return rise * FromDecibels(kRingDecibels * progress) * Smooth((1 - progress) * 5);
}

float PitchAt(const Note& note, float time) {
  const Instrument& instrument = *note.instrument;
  const std::size_t last = note.pitches.size() - 1;
  const float place = std::min<float>(time / note.length, 1) * last;
  const auto index = static_cast<std::size_t>(place);
  const float from = note.pitches[index], to = note.pitches[std::min(index + 1, last)];

  float octaves = std::log2(to / from) * (place - index);
  if (instrument.drop > 0) octaves += instrument.drop * std::exp(-time / kDropSeconds);
  if (instrument.vibrato > 0) octaves += instrument.vibrato / 12 * std::sin(2 * kPi * kVibratoHertz * time);
  return from * std::exp2(octaves);
}

class Oscillator {
 public:
  Oscillator(Instrument::Partial partial, double noteLength)
      : ratio_(partial.ratio),
        level_(partial.level),
        decay_(std::pow(0.001, partial.damping / (noteLength * kSampleRate))) {}

  float Next(float pitch) {
    const float hertz = pitch * ratio_;
    phase_ += hertz / kSampleRate;
    phase_ -= static_cast<int>(phase_);
    level_ *= decay_;
    return hertz < kHighestHertz ? level_ * std::sin(2 * kPi * static_cast<float>(phase_)) : 0;
  }

 private:
  float ratio_;
  double level_;
  double decay_;
  double phase_ = 0;
};

/// A two-pole state-variable filter.
class Filter {
 public:
  explicit Filter(Instrument::Filter shape) : shape_(shape) {}

  float Next(float in, float pitch) {
    if (shape_.pass == Instrument::Pass::All) return in;
    const float g = std::tan(kPi * std::min(pitch * shape_.ratio, kHighestHertz) / kSampleRate);
    const float band = (bandState_ + g * (in - lowState_)) / (1 + g * (g + 1 / shape_.resonance));
    const float low = lowState_ + g * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    if (shape_.pass == Instrument::Pass::High) return in - band / shape_.resonance - low;
    return shape_.pass == Instrument::Pass::Low ? low : band;
  }

 private:
  Instrument::Filter shape_;
  float bandState_ = 0, lowState_ = 0;
};

/// A low filter lets little noise through, so pure noise is fed in more strongly the lower it is played.
float NoiseLevel(const Instrument& instrument, float pitch) {
  return instrument.noise * (instrument.partials.empty() ? std::sqrt(kSampleRate / 4.f / pitch) : 1);
}

}  // namespace

void PlayNote(const Note& note, std::minstd_rand& noise, Track& track) {
  const Instrument& instrument = *note.instrument;
  const std::size_t first = FramesIn(note.start), count = FramesIn(note.length + instrument.release);
  track.resize(std::max(track.size(), first + count));

  std::vector<Oscillator> oscillators;
  for (const Instrument::Partial& partial : instrument.partials)
    oscillators.emplace_back(partial, note.length);
  Filter filter(instrument.filter);
  const float angle = (note.pan + 1) * kPi / 4;
  const Frame gain{note.volume * std::cos(angle), note.volume * std::sin(angle)};

  for (std::size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kSampleRate;
    const float pitch = PitchAt(note, time);
    float sample = NoiseLevel(instrument, pitch) * (2.f * noise() / noise.max() - 1);
    for (Oscillator& oscillator : oscillators) sample += oscillator.Next(pitch);
    sample = filter.Next(sample, pitch) * EnvelopeAt(note, time);
    track[first + i].left += sample * gain.left;
    track[first + i].right += sample * gain.right;
  }
}

}  // namespace tavomi::synth
