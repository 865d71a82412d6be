#pragma once

#include <string_view>

namespace tavomi {

/// Names a sound: `Clip{"ui/click"}` is made from the score assets/sounds/ui/click.score.
/// It only points at its name, so give it a literal.
class Clip {
 public:
  /// No sound; playing it does nothing.
  constexpr Clip() = default;
  constexpr Clip(const char* name) : name_(name) {}

  constexpr std::string_view Name() const { return name_; }
  constexpr explicit operator bool() const { return !name_.empty(); }
  friend constexpr bool operator==(Clip, Clip) = default;

 private:
  std::string_view name_;
};

}  // namespace tavomi
