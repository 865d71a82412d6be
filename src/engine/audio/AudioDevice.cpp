/*
 * Opens SDL's default output and lets its audio thread pull frames from the shared mixer through
 * `Fill`. If a step fails, `device_` stays 0, which turns the later calls into no-ops.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace tavomi {
namespace {

/// About 12 ms: short enough for a click to feel immediate.
constexpr Uint16 kBufferFrames = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<Vec2*>(bytes), size / sizeof(Vec2)});
}

}  // namespace

AudioDevice::AudioDevice()
    : mixer_(Audio::Get().Mix()), hasSubsystem_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = mixer_.get()};
  if (hasSubsystem_) device_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
  if (!device_) log::Warning("Playing without sound: {}", SDL_GetError());
  // SDL opens a device paused, so playback has to be started here.
  SetPaused(false);
}

AudioDevice::~AudioDevice() {
  // Closing ends the callback while `mixer_` is still held, so `Fill` never gets a dangling
  // pointer.
  if (device_) SDL_CloseAudioDevice(device_);
  if (hasSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
  if (device_) SDL_PauseAudioDevice(device_, paused);
}

}  // namespace tavomi
