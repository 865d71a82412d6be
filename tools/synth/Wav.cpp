#include "synth/Wav.h"

#include <cstdint>

namespace tavomi::synth {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kFrameBytes = kChannels * kSampleBytes;
constexpr int kPlainSamples = 1;

std::string LittleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

std::string Chunk(const char* tag, const std::string& body) {
  return tag + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string EncodeWav(const Track& track) {
  const std::string format = LittleEndian(kPlainSamples, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kFrameBytes, 4) +
                             LittleEndian(kFrameBytes, 2) + LittleEndian(8 * kSampleBytes, 2);
  std::string samples;
  for (const Frame& frame : track) {
    for (float sample : {frame.left, frame.right}) {
      samples += LittleEndian(std::lround(sample * INT16_MAX), kSampleBytes);
    }
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace tavomi::synth
