#include "synth/Render.h"

#include <algorithm>

#include "synth/Room.h"
#include "synth/Voice.h"

namespace tavomi::synth {
namespace {

/// Loudness is the mean power of the loudest stretch of this length, which is about how the ear judges.
constexpr double kLoudnessSeconds = 0.1;
constexpr float kStandardDecibels = -16;
constexpr float kPeakDecibels = -3;
constexpr float kSilenceDecibels = -60;

float Peak(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
double Power(Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

double Loudness(const Track& track) {
  const std::size_t window = FramesIn(kLoudnessSeconds);
  double sum = 0, most = 0;
  for (std::size_t i = 0; i < track.size(); ++i) {
    sum += Power(track[i]) - (i < window ? 0 : Power(track[i - window]));
    most = std::max(most, sum);
  }
  return std::sqrt(most / window);
}

void Normalise(Track& track, float level) {
  const float peak = Peak(std::ranges::max(track, {}, Peak));
  const float gain = std::min<float>(FromDecibels(kStandardDecibels + level) / Loudness(track),
                                     FromDecibels(kPeakDecibels) / peak);
  for (Frame& frame : track) frame = {frame.left * gain, frame.right * gain};
}

/// What rings on past the end sounds at the beginning, just as it would on the next time round.
void WrapAround(Track& track, std::size_t length) {
  for (std::size_t i = length; i < track.size(); ++i) {
    track[i % length].left += track[i].left;
    track[i % length].right += track[i].right;
  }
  track.resize(length);
}

/// A channel counts as busy until its clip ends, so no clip ends in silence.
void TrimSilence(Track& track) {
  while (track.size() > 1 && Peak(track.back()) < FromDecibels(kSilenceDecibels)) track.pop_back();
}

}  // namespace

Track Render(const Score& score) {
  Track track;
  std::minstd_rand noise;
  for (const Note& note : score.notes) PlayNote(note, noise, track);
  if (score.room > 0) AddRoom(track, score.room);
  if (score.loop) WrapAround(track, FramesIn(*score.loop));
  Normalise(track, score.level);
  if (!score.loop) TrimSilence(track);
  return track;
}

}  // namespace tavomi::synth
