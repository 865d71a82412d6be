#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavomi {

struct DbChild;

/// A node of the database: absent, a flag, a 64-bit integer, a text (the empty one is a real value),
/// or children in key order. A node without children is absent.
class DbValue {
 public:
  DbValue();
  DbValue(std::string text);
  DbValue(std::string_view text);
  DbValue(const char* text);
  DbValue(std::int64_t number);
  DbValue(int number);
  template <std::same_as<bool> Bool>
  DbValue(Bool flag) : leaf_(flag) {}

  /// Absent children are left out.
  static DbValue Map(std::vector<DbChild> children);
  /// Children keyed "0", "1", "2" and so on.
  static DbValue List(std::vector<DbValue> elements);

  bool Exists() const;
  bool IsBool() const { return std::holds_alternative<bool>(leaf_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(leaf_); }
  bool IsText() const { return std::holds_alternative<std::string>(leaf_); }

  bool IsTrue() const { return IsBool() && std::get<bool>(leaf_); }
  /// The text, or a number in decimal; otherwise empty.
  std::string Text() const;
  /// The number, also when it is stored as decimal text.
  std::optional<std::int64_t> Integer() const;

  /// Integer keys come first and by value, then the others as texts.
  const std::vector<DbChild>& Children() const { return children_; }
  /// The children's values, in the same order.
  std::vector<DbValue> Elements() const;
  /// An absent value when there is no such child.
  const DbValue& operator[](std::string_view key) const;

  bool operator==(const DbValue& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, std::string> leaf_;
  std::vector<DbChild> children_;
};

struct DbChild {
  std::string key;
  DbValue value;

  bool operator==(const DbChild&) const = default;
};

/// A value and the path at which it was found.
struct DbSnapshot {
  std::string path;
  DbValue value;

  /// The node's own key, or that of the ancestor `levelsUp` above it; empty above the root.
  std::string Key(int levelsUp = 0) const;
};

}  // namespace tavomi
