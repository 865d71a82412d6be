#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavomi::drive {

/// The arguments do not fit the command; the answer shows its usage.
struct UsageError : std::exception {};

/// The rest of a command's line, taken from the left. What is missing or malformed throws `UsageError`.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  bool Empty() const;
  std::string Word();
  /// Any finite number.
  double Number();
  int Integer();
  /// "on" or "off".
  bool Switch();
  /// Everything after the next blank, as it stands.
  std::string Rest();
  /// Call it before acting, so that a line with too much on it does nothing.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace tavomi::drive
