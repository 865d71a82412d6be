#include "synth/Instruments.h"

#include <algorithm>
#include <cmath>

namespace tavomi::synth {
namespace {

using enum Instrument::Pass;

/// Harmonics that grow weaker by `slope` and fade faster by `damping` as they rise.
std::vector<Instrument::Partial> Harmonics(int count, float level, float slope, float damping = 0) {
  std::vector<Instrument::Partial> partials;
  for (int i = 0; i < count; ++i) {
    const auto ratio = static_cast<float>(i + 1);
    partials.push_back({ratio, level / std::pow(ratio, slope), damping * i});
  }
  return partials;
}

// The levels are set so that all are about equally loud.
// clang-format off
const Instrument kInstruments[] = {
    // Struck.
    {.name = "bell",
     .partials = {{1, 0.7f}, {1.003f, 0.25f}, {2, 0.3f, 0.4f}, {3.01f, 0.12f, 1}, {4.17f, 0.08f, 2}, {5.43f, 0.04f, 4}}},
    {.name = "marimba", .attack = 0.002f, .partials = {{1, 1}, {3.98f, 0.3f, 3}, {9.9f, 0.06f, 10}}},
    {.name = "pluck", .partials = Harmonics(10, 0.8f, 1.3f, 0.6f)},
    {.name = "keys", .attack = 0.008f,
     .partials = {{1, 0.7f}, {1.002f, 0.2f}, {2, 0.25f, 0.3f}, {3, 0.08f, 1}, {7, 0.015f, 6}}},
    {.name = "glass", .attack = 0.001f,
     .partials = {{1, 0.8f}, {2.32f, 0.45f, 0.5f}, {4.25f, 0.25f, 1.2f}, {6.63f, 0.12f, 2}}},
    {.name = "wood", .attack = 0.001f, .partials = {{1, 1}, {2.57f, 0.45f, 1.5f}, {4.6f, 0.2f, 3}}, .drop = 0.15f},
    {.name = "pop", .partials = {{1, 1}, {2, 0.12f, 1}}},
    {.name = "bass", .attack = 0.012f, .partials = {{1, 0.9f}, {2, 0.4f, 0.2f}, {3, 0.14f, 0.6f}, {4, 0.05f, 1}}},
    {.name = "thump", .attack = 0.002f, .partials = {{1, 1.1f}, {2.1f, 0.25f, 2}}, .drop = 1.3f},
    {.name = "snare", .attack = 0.001f, .partials = {{1, 0.6f, 1}, {1.6f, 0.3f, 2}}, .noise = 1.2f,
     .filter = {Low, 28}, .drop = 0.4f},
    {.name = "cymbal", .attack = 0.002f,
     .partials = {{1.08f, 0.1f}, {1.41f, 0.1f}, {1.73f, 0.08f}, {2.19f, 0.06f}}, .noise = 0.7f, .filter = {High}},
    {.name = "noise", .attack = 0.002f, .noise = 1, .filter = {Band, 1, 1.2f}},
    {.name = "boom", .attack = 0.004f, .noise = 1.2f, .filter = {Low, 1, 0.9f}, .drop = 2},

    // Held.
    {.name = "pad", .attack = 0.9f, .release = 1.4f,
     .partials = {{1, 0.4f}, {0.9965f, 0.13f}, {1.004f, 0.13f}, {2.003f, 0.1f}, {1.995f, 0.07f}, {3.002f, 0.04f}}},
    {.name = "flute", .attack = 0.04f, .release = 0.12f, .partials = Harmonics(3, 0.55f, 2.4f), .vibrato = 0.12f},
    {.name = "horn", .attack = 0.025f, .release = 0.1f, .partials = Harmonics(10, 0.4f, 1), .filter = {Low, 3.5f},
     .vibrato = 0.06f},
    {.name = "buzz", .attack = 0.005f, .release = 0.04f,
     .partials = {{1, 0.45f}, {3, 0.16f}, {5, 0.09f}, {7, 0.05f}, {9, 0.025f}}},
    {.name = "voice", .attack = 0.06f, .release = 0.15f, .partials = Harmonics(12, 0.3f, 1), .noise = 0.08f,
     .filter = {Low, 3.3f, 3.5f}, .vibrato = 0.25f},
    {.name = "sweep", .attack = 0.008f, .release = 0.05f, .partials = {{1, 0.55f}, {2, 0.05f}}},
    {.name = "wind", .attack = 0.08f, .release = 0.15f, .noise = 0.6f, .filter = {Band, 1, 2}},
};
// clang-format on

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace tavomi::synth
