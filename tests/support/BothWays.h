#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/draw/Screen.h"
#include "engine/window/Surface.h"

namespace tavomi::test {

/// A window in memory that shows each frame of the running engine over and under the layers it keeps, and
/// compares that with the same frame drawn without them.
class BothWays {
 public:
  /// Largest difference of a channel within rounding: the layer above holds colours multiplied by their
  /// alpha.
  static constexpr int kTolerance = 3;

  /// Shows the frame, and says where the two ways differ by more than rounding; empty when they agree, or
  /// when there was nothing new to show.
  std::string Present() {
    Bitmap layered, flat;
    ++frames_;
    if (!window_.PresentBothWays({}, layered, flat)) return {};
    ++drawn_;
    if (window_.LayersLaid() > 0) ++laid_;
    if (layered.pixels.empty() || flat.pixels.empty()) return fmt::format("frame {}: no picture", frames_);
    int worst = 0, over = 0, at = -1;
    for (std::size_t i = 0; i < flat.pixels.size(); ++i) {
      const Pixel a = layered.pixels[i], b = flat.pixels[i];
      const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (difference > kTolerance && over++ == 0) at = static_cast<int>(i);
      worst = std::max(worst, difference);
    }
    if (over == 0) return {};
    const std::string name =
        (std::filesystem::temp_directory_path() / fmt::format("both-ways-{}", frames_)).string();
    layered.SavePng(name + "-layered.png");
    flat.SavePng(name + "-flat.png");
    return fmt::format("frame {}: {} pixels differ, by up to {}, the first at ({}, {}); see {}-*.png",
                       frames_, over, worst, at % flat.width, at / flat.width, name);
  }

  /// How many frames were drawn, and how many of them over or under a layer.
  int Drawn() const { return drawn_; }
  int Laid() const { return laid_; }
  Surface& Window() { return window_; }

 private:
  Video video_{Video::Kind::Offscreen};
  Surface window_{"", {RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)}};
  int frames_ = 0, drawn_ = 0, laid_ = 0;
};

}  // namespace tavomi::test
