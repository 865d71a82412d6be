#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Clip.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Signal.h"

namespace tavomi {

/// What all audio sources share: the loaded clips and the mix. It needs no sound device.
class Audio {
 public:
  static Audio& Get();

  /// The cut-off of the low-pass filter on everything that plays.
  void SetLowPass(float hertz);
  float LowPass() const { return lowPass_; }

  /// Loads the clip on first use. Empty for a clip without a readable file.
  std::shared_ptr<const Sound> Load(Clip clip);
  /// The clips that were asked for and could not be loaded.
  std::vector<std::string> MissingClips() const;

  /// A source has started this clip, muted or not.
  Signal<Clip> Played;

  /// Shared, because the device's thread may outlast the engine.
  const std::shared_ptr<Mixer>& Mix() const { return mixer_; }

 private:
  std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
  std::map<std::string, std::shared_ptr<const Sound>, std::less<>> sounds_;
  float lowPass_ = Mixer::kOpenHertz;
};

}  // namespace tavomi
