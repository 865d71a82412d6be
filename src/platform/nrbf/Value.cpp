#include "platform/nrbf/Value.h"

#include <algorithm>

namespace tavomi::nrbf {
namespace {

template <class T>
const T& Expect(const Value::Data& data, const char* what) {
  if (const T* held = std::get_if<T>(&data)) return *held;
  throw Error(std::string("Expected ") + what);
}

}  // namespace

const Value* Object::Find(std::string_view name) const {
  const auto member = std::find_if(members.begin(), members.end(), [&](auto& m) { return m.name == name; });
  return member == members.end() ? nullptr : &member->value;
}

const Value& Object::operator[](std::string_view name) const {
  if (const Value* value = Find(name)) return *value;
  throw Error("The member " + std::string(name) + " is missing");
}

// Spelt out, because Clang 14 crashes on defaulted comparisons of types that hold each other.
bool Object::operator==(const Object& other) const { return type == other.type && members == other.members; }
bool Array::operator==(const Array& other) const {
  return itemType == other.itemType && items == other.items;
}
bool Value::operator==(const Value& other) const { return data_ == other.data_; }

Value::Value(Null null) : data_(std::move(null)) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(int32_t integer) : data_(integer) {}
Value::Value(float real) : data_(real) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::vector<bool> flags) : data_(std::move(flags)) {}
Value::Value(std::vector<int32_t> integers) : data_(std::move(integers)) {}
Value::Value(Object object) : data_(std::move(object)) {}
Value::Value(Array array) : data_(std::move(array)) {}

bool Value::AsBool() const { return Expect<bool>(data_, "a boolean"); }
int32_t Value::AsInt() const { return Expect<int32_t>(data_, "an integer"); }
float Value::AsFloat() const { return Expect<float>(data_, "a float"); }
const std::string& Value::AsText() const { return Expect<std::string>(data_, "a text"); }
const std::vector<bool>& Value::AsBools() const { return Expect<std::vector<bool>>(data_, "booleans"); }
const std::vector<int32_t>& Value::AsInts() const { return Expect<std::vector<int32_t>>(data_, "integers"); }
const Array& Value::AsArray() const { return Expect<Array>(data_, "an array"); }
const Object& Value::AsObject() const { return Expect<Object>(data_, "an object"); }

const Object& Value::AsObject(std::string_view type) const {
  const Object& object = AsObject();
  const std::string_view name = object.type;
  if (name != type && name.substr(0, name.find('[')) != type) {
    throw Error("Expected an object of class " + std::string(type));
  }
  return object;
}

std::vector<int32_t> Value::TakeInts(std::initializer_list<std::string_view> path) && {
  const Value* value = this;
  for (const std::string_view name : path) value = &value->AsObject()[name];
  // The array is part of *this, which is not const.
  return std::move(const_cast<std::vector<int32_t>&>(value->AsInts()));
}

}  // namespace tavomi::nrbf
