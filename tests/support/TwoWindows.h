#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/draw/Screen.h"
#include "engine/window/Surface.h"

namespace tavomi::test {

/// Two windows in memory that show each frame of the running engine: one keeps layers of what does not move,
/// the other draws everything each time.
class TwoWindows {
 public:
  /// Largest difference of a channel within rounding: each layer above may round a colour once more.
  static constexpr int kTolerance = 3;

  TwoWindows() { flat_.KeepLayers(false); }

  /// Shows the frame in both, and says where they differ by more than rounding; empty when they agree, or
  /// when neither had anything new to show.
  std::string Present() {
    Bitmap layered, flat;
    const bool shownLayered = layered_.Present({}, &layered), shownFlat = flat_.Present({}, &flat);
    ++frames_;
    if (shownLayered != shownFlat) return fmt::format("frame {}: only one window drew", frames_);
    if (!shownLayered) return {};
    ++drawn_;
    if (layered_.LayersLaid() > 0) ++laid_;
    if (layered.width != flat.width || layered.height != flat.height || layered.pixels.empty()) {
      return fmt::format("frame {}: no picture to compare", frames_);
    }
    int worst = 0, over = 0, at = -1;
    for (std::size_t i = 0; i < flat.pixels.size(); ++i) {
      const Pixel a = layered.pixels[i], b = flat.pixels[i];
      const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (difference > kTolerance) ++over, at = at < 0 ? static_cast<int>(i) : at;
      worst = std::max(worst, difference);
    }
    if (over == 0) return {};
    const std::string name =
        (std::filesystem::temp_directory_path() / fmt::format("two-windows-{}", frames_)).string();
    layered.SavePng(name + "-layered.png");
    flat.SavePng(name + "-flat.png");
    return fmt::format("frame {}: {} pixels differ, by up to {}, the first at ({}, {}); see {}-*.png",
                       frames_, over, worst, at % flat.width, at / flat.width, name);
  }

  /// Of the frames that were drawn, how many the layered window drew over or under a layer.
  int Drawn() const { return drawn_; }
  int Laid() const { return laid_; }
  Surface& Layered() { return layered_; }

 private:
  Video video_{Video::Kind::Offscreen};
  Surface layered_{"", {RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)}};
  Surface flat_{"", {RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)}};
  int frames_ = 0, drawn_ = 0, laid_ = 0;
};

}  // namespace tavomi::test
