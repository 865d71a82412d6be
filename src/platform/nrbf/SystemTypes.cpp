/*
 * Builds and takes apart the objects by which the format represents .NET lists and enums. A list's
 * type name includes its item type together with that type's library, so MakeList goes through
 * GenericType and LibraryOf.
 */
#include "platform/nrbf/SystemTypes.h"

namespace tavomi::nrbf {
namespace {

constexpr char kSystemLibrary[] =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr char kListType[] = "System.Collections.Generic.List`1";
constexpr char kEnumMember[] = "value__";

}  // namespace

std::string_view LibraryOf(std::string_view type) {
  // The dot counts: "System.Int32" matches, while "SystemInfo" belongs to the game.
  return type.starts_with("System.") ? kSystemLibrary : kGameLibrary;
}

std::string GenericType(std::string_view generic, std::string_view argument) {
  return std::string(generic).append("[[").append(argument).append(", ").append(LibraryOf(argument)) + "]]";
}

Value MakeList(std::string_view itemType, std::vector<Value> items) {
  // Taken before the items are moved away below.
  const auto size = static_cast<int32_t>(items.size());
  return Object{
      GenericType(kListType, itemType),
      {{"_items", Array{std::string(itemType), std::move(items)}}, {"_size", size}, {"_version", size}}};
}

std::span<const Value> ListItems(const Value& list) {
  if (list.IsNull()) return {};
  const Object& object = list.AsObject(kListType);
  const std::span<const Value> items = object["_items"].AsArray().items;
  const int32_t size = object["_size"].AsInt();
  // A list may have spare slots: with 4 items and a size of 3, the first 3 are returned. The span
  // borrows from the list, which must outlive it.
  if (size < 0 || size > std::ssize(items)) throw Error("A list's size does not fit its items");
  return items.first(size);
}

Value MakeEnum(std::string_view type, int32_t number) {
  return Object{std::string(type), {{kEnumMember, number}}};
}

int32_t EnumNumber(const Value& value) { return value.AsObject()[kEnumMember].AsInt(); }

bool IsEnum(const Object& object) {
  // Goes by the shape, not by the type's name. The size is tested first, so an object without
  // members is not indexed.
  return object.members.size() == 1 && object.members[0].name == kEnumMember;
}

}  // namespace tavomi::nrbf
