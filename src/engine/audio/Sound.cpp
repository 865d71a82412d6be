/*
 * Reads a WAV file through SDL and accepts it only if its samples already have the mixer's format,
 * since nothing here converts them.
 */
#include "engine/audio/Sound.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Log.h"

namespace tavomi {

std::optional<Sound> LoadSound(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) {
    log::Warning("Cannot read the sound {}: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }
  // SDL allocated the buffer, so SDL frees it, on the early return below too.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

  const std::size_t count = size / sizeof(Sound::Frame);
  // An empty sound is refused because looping takes the position modulo the length.
  if (format.freq != kSampleRate || format.format != AUDIO_S16SYS || format.channels != 2 || count == 0) {
    log::Warning("The sound {} is empty, or not 16-bit stereo at {} Hz", file.string(), kSampleRate);
    return std::nullopt;
  }
  const auto* first = reinterpret_cast<const Sound::Frame*>(bytes);
  return Sound{{first, first + count}};
}

}  // namespace tavomi
