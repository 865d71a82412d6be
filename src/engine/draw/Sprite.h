#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace tavomi {

/// The name of the picture assets/art/<name>.svg, such as "icons/pause". Cheap to copy and compare.
class Sprite {
 public:
  /// No picture.
  constexpr Sprite() = default;
  template <std::size_t N>
  constexpr Sprite(const char (&literal)[N]) : name_(literal) {}
  /// For a name that is put together at run time.
  explicit Sprite(std::string_view name);

  constexpr std::string_view Name() const { return name_; }
  constexpr explicit operator bool() const { return !name_.empty(); }
  friend constexpr bool operator==(Sprite, Sprite) = default;

  /// The width and height that the file gives, in canvas units; zero when it can't be used.
  Vec2 NativeSize() const;

  /// The names asked for so far whose file is missing or broken. Each is logged once.
  static std::vector<std::string> Missing();

 private:
  std::string_view name_;
};

}  // namespace tavomi
