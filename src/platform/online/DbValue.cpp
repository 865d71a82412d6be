#include "platform/online/DbValue.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace tavomi {
namespace {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

auto KeyOrder(const DbChild& child) {
  const auto number = ParseInteger(child.key);
  return std::tuple(!number, number.value_or(0), std::string_view(child.key));
}

}  // namespace

DbValue::DbValue() = default;
DbValue::DbValue(std::string text) : leaf_(std::move(text)) {}
DbValue::DbValue(std::string_view text) : leaf_(std::string(text)) {}
DbValue::DbValue(const char* text) : leaf_(std::string(text)) {}
DbValue::DbValue(std::int64_t number) : leaf_(number) {}
DbValue::DbValue(int number) : leaf_(std::int64_t{number}) {}

DbValue DbValue::Map(std::vector<DbChild> children) {
  std::erase_if(children, [](const DbChild& child) { return !child.value.Exists(); });
  std::ranges::sort(children, {}, KeyOrder);
  DbValue map;
  map.children_ = std::move(children);
  return map;
}

DbValue DbValue::List(std::vector<DbValue> elements) {
  std::vector<DbChild> children;
  children.reserve(elements.size());
  for (DbValue& element : elements) children.push_back({std::to_string(children.size()), std::move(element)});
  return Map(std::move(children));
}

bool DbValue::Exists() const { return !std::holds_alternative<std::monostate>(leaf_) || !children_.empty(); }

std::string DbValue::Text() const {
  if (IsInteger()) return std::to_string(std::get<std::int64_t>(leaf_));
  return IsText() ? std::get<std::string>(leaf_) : std::string();
}

std::optional<std::int64_t> DbValue::Integer() const {
  if (IsInteger()) return std::get<std::int64_t>(leaf_);
  return IsText() ? ParseInteger(std::get<std::string>(leaf_)) : std::nullopt;
}

std::vector<DbValue> DbValue::Elements() const {
  std::vector<DbValue> elements;
  for (const DbChild& child : children_) elements.push_back(child.value);
  return elements;
}

const DbValue& DbValue::operator[](std::string_view key) const {
  static const DbValue kAbsent;
  const auto child = std::ranges::find(children_, key, &DbChild::key);
  return child == children_.end() ? kAbsent : child->value;
}

bool DbValue::operator==(const DbValue& other) const {
  return leaf_ == other.leaf_ && children_ == other.children_;
}

std::string DbSnapshot::Key(int levelsUp) const {
  std::string_view rest = path;
  for (; levelsUp > 0; --levelsUp) {
    const std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos) return {};
    rest = rest.substr(0, slash);
  }
  return std::string(rest.substr(rest.rfind('/') + 1));
}

}  // namespace tavomi
