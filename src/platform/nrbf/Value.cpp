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

bool Object::operator==(const Object&) const = default;
bool Array::operator==(const Array&) const = default;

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

}  // namespace tavomi::nrbf
