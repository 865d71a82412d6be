#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/base/Math.h"

namespace tavomi {

/// Sums the playing sounds, muffles the sum with a low-pass filter and keeps it from clipping.
/// Every change glides, so that none is heard as a click. Safe from any thread.
class Mixer {
 public:
  using VoiceId = int;

  struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  /// From this cut-off upwards the filter is not heard.
  static constexpr float kOpenHertz = 20000;

  /// Never gives 0. `Change` and `Stop` ignore a voice that has ended.
  VoiceId Start(std::shared_ptr<const Sound> sound, Playback playback);
  void Change(VoiceId id, Playback playback);
  void Stop(VoiceId id);
  void SetLowPass(float hertz);

  /// Fills `out` with the next frames: left in x and right in y, each within -1 to 1.
  void Render(std::span<Vec2> out);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const Sound> sound;
    Playback playback;
    float gain;
    double position = 0;
    bool stopping = false;

    /// False once it has ended.
    bool AddTo(std::span<Vec2> out);
  };

  Voice* Find(VoiceId id);
  void Muffle(std::span<Vec2> out);
  void Limit(std::span<Vec2> out);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  float wantedCutOff_ = kOpenHertz;
  float cutOff_ = kOpenHertz;
  Vec2 bandState_{0}, lowState_{0};
  float limiterGain_ = 1;
};

}  // namespace tavomi
