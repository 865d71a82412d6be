#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tavomi {

inline constexpr int kSampleRate = 44100;

/// The samples of a clip, in stereo at `kSampleRate`.
struct Sound {
  struct Frame {
    std::int16_t left = 0, right = 0;
  };
  std::vector<Frame> frames;

  double Seconds() const { return static_cast<double>(frames.size()) / kSampleRate; }
};

/// Reads a WAV file as the synthesiser writes it. Any other file gives nothing, and a line in the log.
std::optional<Sound> LoadSound(const std::filesystem::path& file);

}  // namespace tavomi
