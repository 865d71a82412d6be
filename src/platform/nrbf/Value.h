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
  Value(Null null);
  Value(bool flag);
  Value(int32_t integer);
  Value(float real);
  Value(const char* text);
  Value(std::string text);
  Value(std::vector<bool> flags);
  Value(std::vector<int32_t> integers);
  Value(Object object);
  Value(Array array);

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

  /// Moves out the integers that a path of member names leads to, which spares copying a large array.
  std::vector<int32_t> TakeInts(std::initializer_list<std::string_view> path) &&;

  const Data& Contents() const { return data_; }
  bool operator==(const Value&) const;

 private:
  Data data_;
};

struct Member {
  std::string name;
  Value value;

  bool operator==(const Member&) const = default;
};

}  // namespace tavomi::nrbf
