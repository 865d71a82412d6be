#pragma once

#include <cstdint>
#include <memory>

namespace tavomi {

class Mixer;

/// Sends the running engine's mix to the speakers for as long as it lives.
/// On a machine without a sound device it says so in the log, and the game goes on in silence.
class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Holds every sound where it is, as while the window is minimised.
  void SetPaused(bool paused);

 private:
  std::shared_ptr<Mixer> mixer_;
  bool hasSubsystem_;
  std::uint32_t device_ = 0;
};

}  // namespace tavomi
