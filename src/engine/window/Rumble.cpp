#include "engine/window/Rumble.h"

#include <SDL.h>

#include <memory>

namespace tavomi {
namespace {

constexpr float kStrength = 0.6f;

std::shared_ptr<SDL_Haptic> OpenDevice() {
  const int count = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 ? SDL_NumHaptics() : 0;
  for (int i = 0; i < count; ++i) {
    SDL_Haptic* opened = SDL_HapticOpen(i);
    if (!opened) continue;
    std::shared_ptr<SDL_Haptic> device(opened, SDL_HapticClose);
    if (SDL_HapticRumbleInit(opened) == 0) return device;
  }
  return nullptr;
}

}  // namespace

void Rumble::Play(float seconds) {
  if (!play_) {
    play_ = [device = OpenDevice()](float length) {
      if (device) SDL_HapticRumblePlay(device.get(), kStrength, static_cast<Uint32>(length * 1000));
    };
  }
  play_(seconds);
}

}  // namespace tavomi
