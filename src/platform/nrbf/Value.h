#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The binary object format [MS-NRBF], in which saves and dictionaries are stored. A stream is one tree of
/// values. Classes whose names start with "System." belong to the format's system library, all others to
/// the game's own.
namespace tavomi::nrbf {

/// A malformed stream, or a value that is not what its reader expects.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char kObjectType[] = "System.Object";
inline constexpr char kStringType[] = "System.String";
inline constexpr char kGameLibrary[] = "Tavomi, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class Value;
struct Member;

/// An absent value. A writer names the type that the member is declared with.
struct Null {
  std::string type = kObjectType;
  bool operator==(const Null&) const { return true; }
};

/// An instance of a class: `Object{"Point", {{"x", 1}, {"y", 2}}}`.
struct Object {
  std::string type;
  std::vector<Member> members;

  /// The member of that name, or null.
  const Value* Find(std::string_view name) const;
  /// The member of that name, which must exist.
  const Value& operator[](std::string_view name) const;
  bool operator==(const Object&) const;
};

/// An array of texts or objects.
struct Array {
  std::string itemType = kObjectType;
  std::vector<Value> items;

  bool operator==(const Array&) const;
};

/// Anything that a member or an item can hold. Every `As…` throws `Error` when it holds something else.
class Value {
 public:
  using Data = std::variant<Null, bool, int32_t, float, std::string, std::vector<bool>, std::vector<int32_t>,
                            Object, Array>;

  Value() = default;
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, Value> && std::is_constructible_v<Data, T>) Value(T&& data)
      : data_(std::forward<T>(data)) {}

  bool IsNull() const { return std::holds_alternative<Null>(data_); }
  bool AsBool() const;
  int32_t AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const std::vector<bool>& AsBools() const;
  const std::vector<int32_t>& AsInts() const;
  const Array& AsArray() const;
  const Object& AsObject() const;
  /// Also checks the class. A generic class is named without its arguments: "Pair`2".
  const Object& AsObject(std::string_view type) const;

  const Data& Contents() const { return data_; }
  bool operator==(const Value&) const = default;

 private:
  Data data_;
};

struct Member {
  std::string name;
  Value value;

  bool operator==(const Member&) const = default;
};

}  // namespace tavomi::nrbf
