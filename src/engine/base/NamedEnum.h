#pragma once

#include <string_view>

namespace tavomi::detail {
/// The first name with that value in a list such as "A, B = 5, C"; empty when there is none.
std::string_view EnumMemberName(std::string_view members, int value);
}  // namespace tavomi::detail

/// Declares an `enum class` and a `NameOf(value)` that gives a member's name as it is spelt here.
/// Explicit values must be plain decimal numbers.
#define TAVOMI_NAMED_ENUM(Type, ...)                                                \
  enum class Type : int { __VA_ARGS__ };                                            \
  inline std::string_view NameOf(Type value) {                                      \
    return ::tavomi::detail::EnumMemberName(#__VA_ARGS__, static_cast<int>(value)); \
  }                                                                                 \
  static_assert(true, "takes the caller's semicolon")
