#pragma once

#include <span>

#include "platform/nrbf/Value.h"

/// How the format's standard classes lay themselves out. The readers throw `Error` on anything else.
namespace tavomi::nrbf {

/// The library that a class belongs to.
std::string_view LibraryOf(std::string_view type);
/// The full name of a generic class with one argument: ("Box`1", "Tile") gives "Box`1[[Tile, library]]".
std::string GenericType(std::string_view generic, std::string_view argument);

/// A generic list, such as `MakeList(kObjectType, {"a", "b"})`.
Value MakeList(std::string_view itemType, std::vector<Value> items);
/// The items in use, without the spare room after them. An absent list has none.
std::span<const Value> ListItems(const Value& list);

/// A member of an enumeration of 32-bit values.
Value MakeEnum(std::string_view type, int32_t number);
int32_t EnumNumber(const Value& value);
bool IsEnum(const Object& object);

}  // namespace tavomi::nrbf
