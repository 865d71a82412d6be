#include "synth/Room.h"

#include <array>

namespace tavomi::synth {
namespace {

/// In frames. All are prime, so that the echoes never line up into a ring.
constexpr std::array kEchoDelays{1031, 1213, 1381, 1559, 1747, 1931, 2129, 2333};
constexpr std::array kScatterDelays{211, 353, 587};
constexpr float kScatter = 0.6f;
/// The share of the treble that each echo keeps.
constexpr float kBrightness = 0.55f;
constexpr float kLongestTailSeconds = 3;
constexpr float kWetGain = 0.3f;

class Delay {
 public:
  explicit Delay(int frames) : samples_(frames) {}

  float Oldest() const { return samples_[next_]; }
  void Push(float sample) {
    samples_[next_] = sample;
    next_ = (next_ + 1) % samples_.size();
  }

 private:
  std::vector<float> samples_;
  std::size_t next_ = 0;
};

/// Smears a sound in time without colouring it.
float Scatter(std::vector<Delay>& stages, float sample) {
  for (Delay& stage : stages) {
    const float fed = sample + kScatter * stage.Oldest();
    sample = stage.Oldest() - kScatter * fed;
    stage.Push(fed);
  }
  return sample;
}

struct Echo {
  Delay delay;
  float feedback;
  float dulled = 0;
};

}  // namespace

// A feedback delay network: every echo is reflected into all the others, losing treble as it goes.
void AddRoom(Track& track, float amount) {
  const std::size_t tail = FramesIn(kLongestTailSeconds * amount) + kEchoDelays.back();
  track.resize(track.size() + tail);

  std::vector<Delay> scatter(kScatterDelays.begin(), kScatterDelays.end());
  std::vector<Echo> echoes;
  echoes.reserve(kEchoDelays.size());
  for (int frames : kEchoDelays) echoes.push_back({Delay(frames), FromDecibels(-60.f * frames / tail)});

  for (Frame& frame : track) {
    const float in = Scatter(scatter, (frame.left + frame.right) / 2);
    float sum = 0;
    for (Echo& echo : echoes) {
      echo.dulled += (echo.delay.Oldest() * echo.feedback - echo.dulled) * kBrightness;
      sum += echo.dulled;
    }
    for (std::size_t i = 0; i < echoes.size(); ++i) {
      Echo& echo = echoes[i];
      echo.delay.Push((i % 4 < 2 ? in : -in) + echo.dulled - 2 * sum / echoes.size());
      (i % 2 ? frame.right : frame.left) += echo.dulled * amount * kWetGain;
    }
  }
}

}  // namespace tavomi::synth
