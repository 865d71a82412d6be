/*
 * Reads a portrait window size from text, picks one that suits a desktop, and fits that shape into
 * an area. Parsing checks the width and the ratio of width to height, so no separate limit on the
 * height is needed.
 */
#include "engine/window/WindowSize.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace tavomi {
namespace {

constexpr int kMinWidth = 90;
constexpr int kMaxWidth = 4320;
// A little beyond 9:20 and 9:16, for sizes that were rounded to whole pixels.
constexpr float kNarrowest = 0.445f;
constexpr float kWidest = 0.566f;
constexpr float kShareOfDesktop = 0.9f;

// The whole text must be one number above zero: "540px" stops short of the end, and a minus sign
// or an overflow is refused as well.
bool ParseWhole(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number > 0;
}

}  // namespace

WindowSize WindowSize::Parse(std::string_view text) {
  WindowSize size;
  const std::size_t x = text.find('x');
  if (x == text.npos || !ParseWhole(text.substr(0, x), size.width) ||
      !ParseWhole(text.substr(x + 1), size.height)) {
    throw std::runtime_error(fmt::format("A size is written like 540x960, not \"{}\"", text));
  }
  const float shape = static_cast<float>(size.width) / size.height;
  if (size.width < kMinWidth || size.width > kMaxWidth || shape < kNarrowest || shape > kWidest) {
    throw std::runtime_error(
        fmt::format("The size must be portrait, from 9:16 to 9:20, and {} to {} wide, not {}", kMinWidth,
                    kMaxWidth, text));
  }
  return size;
}

WindowSize WindowSize::Fitting(Vec2 desktop) {
  // Cutting to a whole unit before multiplying keeps the ratio exactly 9:16. A desktop of
  // 1920x1080 gives 0.9 * 67.5 = 60.75, so 60, and a window of 540x960.
  const int unit = static_cast<int>(kShareOfDesktop * std::min(desktop.x / 9, desktop.y / 16));
  return {9 * unit, 16 * unit};
}

Rect WindowSize::PlacedIn(Vec2 area) const {
  const float scale = std::min(area.x / width, area.y / height);
  // At least one pixel each way, however small the area is.
  const Vec2 size(std::max(1, RoundToInt(width * scale)), std::max(1, RoundToInt(height * scale)));
  const Vec2 corner(std::floor((area.x - size.x) / 2), std::floor((area.y - size.y) / 2));
  return {corner, corner + size};
}

}  // namespace tavomi
