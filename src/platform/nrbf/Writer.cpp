#include "platform/nrbf/Writer.h"

#include <map>
#include <optional>
#include <queue>
#include <utility>

#include "platform/nrbf/Records.h"
#include "platform/nrbf/SystemTypes.h"

namespace tavomi::nrbf {
namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

template <class T>
const T* If(const Value& value) {
  return std::get_if<T>(&value.Contents());
}

bool IsGameType(std::string_view type) { return LibraryOf(type) == kGameLibrary; }

std::optional<Primitive> PrimitiveOf(const Value& value) {
  if (If<bool>(value)) return Primitive::Boolean;
  if (If<int32_t>(value)) return Primitive::Int32;
  if (If<float>(value)) return Primitive::Single;
  return std::nullopt;
}

/// The declared type of a value that is not a primitive.
std::string TypeOf(const Value& value) {
  if (const auto* null = If<Null>(value)) return null->type;
  if (const auto* object = If<Object>(value)) return object->type;
  if (const auto* array = If<Array>(value)) return array->itemType + "[]";
  if (If<std::vector<bool>>(value)) return "System.Boolean[]";
  if (If<std::vector<int32_t>>(value)) return "System.Int32[]";
  return kStringType;
}

/// Appends the format's numbers and texts to a string of bytes.
struct Output {
  template <class... Numbers>
  void Put(Numbers... numbers) {
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  void PutCount(size_t count) { Put(static_cast<int32_t>(count)); }

  void PutText(std::string_view text) {
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    bytes += text;
  }

  std::string bytes;
};

/// A class lists the kinds of all its members first, and their details after them.
void DeclareType(std::string_view type, Output& kinds, Output& details) {
  if (type == kStringType) return kinds.Put(BinaryType::String);
  if (type == kObjectType) return kinds.Put(BinaryType::Object);
  if (type == "System.String[]") return kinds.Put(BinaryType::StringArray);
  if (type == "System.Object[]") return kinds.Put(BinaryType::ObjectArray);
  if (type == "System.Boolean[]" || type == "System.Int32[]") {
    kinds.Put(BinaryType::PrimitiveArray);
    return details.Put(type == "System.Int32[]" ? Primitive::Int32 : Primitive::Boolean);
  }
  kinds.Put(IsGameType(type) ? BinaryType::Class : BinaryType::SystemClass);
  details.PutText(type);
  if (IsGameType(type)) details.Put(kLibraryId);
}

std::string DescribeClass(const Object& object) {
  Output names, kinds, details;
  names.PutText(object.type);
  names.PutCount(object.members.size());
  for (const auto& [name, value] : object.members) {
    names.PutText(name);
    if (const auto primitive = PrimitiveOf(value)) {
      kinds.Put(BinaryType::Primitive);
      details.Put(*primitive);
    } else {
      DeclareType(TypeOf(value), kinds, details);
    }
  }
  if (IsGameType(object.type)) details.Put(kLibraryId);
  return names.bytes + kinds.bytes + details.bytes;
}

/// Writes breadth first: texts and enumerations stand in place, objects and arrays follow their holder.
class Writer {
 public:
  std::string WriteMessage(const Object& root) {
    constexpr int32_t kNoHeaders = -1;
    out_.Put(Record::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
    out_.Put(Record::Library, kLibraryId);
    out_.PutText(kGameLibrary);
    WriteObject(kRootId, root);
    for (; !pending_.empty(); pending_.pop())
      WriteDefinition(pending_.front().first, *pending_.front().second);
    out_.Put(Record::MessageEnd);
    return std::move(out_.bytes);
  }

 private:
  void WriteDefinition(int32_t id, const Value& value) {
    if (const auto* object = If<Object>(value)) return WriteObject(id, *object);
    if (const auto* array = If<Array>(value)) return WriteArray(id, *array);
    if (const auto* flags = If<std::vector<bool>>(value))
      return WritePrimitives(id, Primitive::Boolean, *flags);
    WritePrimitives(id, Primitive::Int32, value.AsInts());
  }

  void WriteObject(int32_t id, const Object& object) {
    const auto [described, isNew] = classes_.emplace(DescribeClass(object), id);
    if (isNew) {
      const bool own = IsGameType(object.type);
      out_.Put(own ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes, id);
      out_.bytes += described->first;
    } else {
      out_.Put(Record::ClassWithId, id, described->second);
    }
    for (const Member& member : object.members) WriteValue(member.value);
  }

  void WriteArray(int32_t id, const Array& array) {
    if (array.itemType == kObjectType || array.itemType == kStringType) {
      out_.Put(array.itemType == kObjectType ? Record::ObjectArray : Record::StringArray, id);
      out_.PutCount(array.items.size());
    } else {
      constexpr int32_t kRank = 1;
      out_.Put(Record::BinaryArray, id, ArrayShape::Single, kRank);
      out_.PutCount(array.items.size());
      DeclareType(array.itemType, out_, out_);
    }
    for (const Value& item : array.items) {
      if (const auto primitive = PrimitiveOf(item)) out_.Put(Record::TypedPrimitive, *primitive);
      WriteValue(item);
    }
  }

  template <class T>
  void WritePrimitives(int32_t id, Primitive type, const std::vector<T>& items) {
    out_.Put(Record::PrimitiveArray, id);
    out_.PutCount(items.size());
    out_.Put(type);
    for (const T item : items) out_.Put(item);
  }

  void WriteValue(const Value& value) {
    if (value.IsNull()) return out_.Put(Record::Null);
    if (const auto* flag = If<bool>(value)) return out_.Put(*flag);
    if (const auto* integer = If<int32_t>(value)) return out_.Put(*integer);
    if (const auto* real = If<float>(value)) return out_.Put(*real);

    const int32_t id = ++lastId_;
    if (const auto* text = If<std::string>(value)) {
      out_.Put(Record::String, id);
      out_.PutText(*text);
    } else if (const auto* object = If<Object>(value); object && IsEnum(*object)) {
      WriteObject(-id, *object);  // A negative id marks a value that nothing refers to.
    } else {
      out_.Put(Record::Reference, id);
      pending_.emplace(id, &value);
    }
  }

  Output out_;
  int32_t lastId_ = kLibraryId;
  std::queue<std::pair<int32_t, const Value*>> pending_;
  /// The id of the first object of each class description, which later ones refer to.
  std::map<std::string, int32_t> classes_;
};

}  // namespace

std::string Write(const Object& root) { return Writer().WriteMessage(root); }

}  // namespace tavomi::nrbf
