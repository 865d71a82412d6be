/*
 * Hands out shared sounds by clip name, reading each from the assets folder on first request, and
 * passes the low-pass setting on to the mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/base/Global.h"

namespace tavomi {

Audio& Audio::Get() { return Global<Audio>(); }

void Audio::SetLowPass(float hertz) {
  lowPass_ = hertz;
  mixer_->SetLowPass(hertz);
}

std::shared_ptr<const Sound> Audio::Load(Clip clip) {
  if (!clip) return nullptr;
  const auto [entry, isNew] = sounds_.try_emplace(std::string(clip.Name()));
  auto& [name, sound] = *entry;
  // A failed load leaves a null entry behind, so the file is not tried again and `MissingClips`
  // can list its name.
  if (isNew) {
    if (auto loaded = LoadSound(Engine::Get().AssetsDir() / "sounds" / (name + ".wav"))) {
      sound = std::make_shared<const Sound>(std::move(*loaded));
    }
  }
  return sound;
}

std::vector<std::string> Audio::MissingClips() const {
  std::vector<std::string> missing;
  for (const auto& [name, sound] : sounds_) {
    if (!sound) missing.push_back(name);
  }
  return missing;
}

}  // namespace tavomi
