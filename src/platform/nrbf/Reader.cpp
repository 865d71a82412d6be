/*
 * Turns a stream of records into one tree of values. Read builds a Reader, whose ReadMessage first
 * stores each definition as a Node under its id and then lets Build follow the references from the
 * root. Nodes and layouts hold views into the input, so the bytes must stay in place until Read
 * returns; the finished Value owns copies. Both passes draw on one allowance and keep the same
 * depth limit.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/nrbf/Records.h"

namespace tavomi::nrbf {
namespace {

// Both passes recurse with each level, so this also bounds the call stack. Depth 32 is still
// accepted and 33 throws.
constexpr int kMaxDepth = 32;
/// Null runs and shared references let a few bytes stand for many values, so memory is rationed.
constexpr size_t kBaseAllowance = 16 << 20;
// A stream of 1 MiB may thus spend 16 + 2 = 18 MiB.
constexpr size_t kAllowancePerByte = 2;

/// Bounds-checked reading of the format's numbers and texts.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  // The count is compared with what is left before anything is cut, so nothing is read past the
  // end. The view points into the input.
  std::string_view Take(size_t count) {
    if (count > rest_.size()) throw Error("The stream ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Get() {
    T value;
    // Copied rather than cast, because a number may lie at any address, aligned or not.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  size_t Count() {
    const auto count = Get<int32_t>();
    if (count < 0) throw Error("A count is negative");
    return count;
  }

  std::string_view Text() {
    size_t length = 0;
    // Seven bits per byte, lowest first; a set top bit means that more follow. AC 02 gives 0x2C +
    // (2 << 7) = 44 + 256 = 300. A fifth byte that still asks for more ends the loop and throws.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Get<uint8_t>();
      length |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    throw Error("A text's length is malformed");
  }

  std::string_view Primitives(Primitive type, size_t count) {
    using enum Primitive;
    switch (type) {
      case Boolean:
      case Byte:
      case SByte: return Take(count);
      case Int16:
      case UInt16: return Take(count * 2);
      case Int32:
      case UInt32:
      case Single: return Take(count * 4);
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime: return Take(count * 8);
      // A UTF-8 character varies in length, and the leading ones of its first byte tell how many
      // bytes it has. C3 has two, so one more is taken; 41 has none, and max turns the -1 into 0.
      // Chars and decimals are passed over and yield no data.
      case Char:
        while (count-- > 0) Take(std::max(std::countl_one(Get<uint8_t>()) - 1, 0));
        return {};
      case Decimal:
        while (count-- > 0) Text();
        return {};
    }
    throw Error("Unknown primitive type");
  }

 private:
  std::string_view rest_;
};

// The default name serves the kinds that carry none of their own, whose arrays then count as
// arrays of plain objects.
struct DeclaredType {
  BinaryType kind = BinaryType::Object;
  Primitive primitive = {};
  std::string_view name = kObjectType;
};

struct ClassLayout {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<DeclaredType> memberTypes;
};

/// A record as it lies in the stream, with its references not yet followed.
struct Node {
  enum class Kind { Null, Reference, Primitive, PrimitiveArray, Text, Object, Array };

  Kind kind = Kind::Null;
  Primitive primitive = {};
  /// The data of primitives, a text, or the item type of an array.
  std::string_view bytes;
  int32_t target = 0;
  // Points into layouts_, a std::map, whose entries stay where they are when more are added.
  const ClassLayout* layout = nullptr;
  std::vector<Node> children;
};

/// Reads in two passes, because a reference may come before its target: all records, then the root's tree.
class Reader {
 public:
  explicit Reader(std::string_view bytes)
      : in_(bytes), allowance_(kBaseAllowance + kAllowancePerByte * bytes.size()) {}

  Value ReadMessage() {
    if (in_.Get<Record>() != Record::Header) throw Error("The stream has no header");
    const auto root = in_.Get<int32_t>();
    in_.Get<int32_t>();  // The id of a remote call's headers.
    if (in_.Get<int32_t>() != kMajorVersion || in_.Get<int32_t>() != kMinorVersion) {
      throw Error("Unknown version of the format");
    }
    // The returned nodes can be dropped, as each definition has been stored in nodes_ by then.
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadRecord(record, 0);
    return root == 0 ? Value() : Build(Target(root), 0);
  }

 private:
  using Kind = Node::Kind;

  void Spend(size_t bytes) {
    // Compared before subtracting, since the unsigned allowance would wrap round.
    if (bytes > allowance_) throw Error("The stream unfolds to far more than its size");
    allowance_ -= bytes;
  }

  /// Classes are found by their names alone, so library records are passed over.
  Record NextRecord() {
    Record record;
    while ((record = in_.Get<Record>()) == Record::Library) {
      in_.Get<int32_t>();
      in_.Text();
    }
    return record;
  }

  Node ReadRecord(Record record, int depth) {
    if (depth > kMaxDepth) throw Error("Objects are nested too deeply");
    if (record == Record::Null) return {};
    if (record == Record::TypedPrimitive) return ReadPrimitive(in_.Get<Primitive>());

    // For a reference this is the id of its target, otherwise the record's own. A definition met
    // inside another is stored in nodes_ as well, and its parent keeps only a reference to it.
    const auto id = in_.Get<int32_t>();
    if (record != Record::Reference) {
      Spend(sizeof(Node));
      if (!nodes_.emplace(id, ReadDefinition(record, id, depth)).second) throw Error("An id is used twice");
    }
    return {.kind = Kind::Reference, .target = id};
  }

  Node ReadDefinition(Record record, int32_t id, int depth) {
    switch (record) {
      case Record::String: return {.kind = Kind::Text, .bytes = in_.Text()};
      case Record::ClassWithId: return ReadObject(KnownLayout(in_.Get<int32_t>()), depth);
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes: return ReadObject(ReadLayout(record, id), depth);
      case Record::ObjectArray: return ReadArray(kObjectType, in_.Count(), depth);
      case Record::StringArray: return ReadArray(kStringType, in_.Count(), depth);
      case Record::BinaryArray: return ReadBinaryArray(depth);
      case Record::PrimitiveArray: {
        const size_t length = in_.Count();
        return ReadPrimitiveArray(in_.Get<Primitive>(), length);
      }
      default: throw Error("Unexpected record " + std::to_string(static_cast<int>(record)));
    }
  }

  DeclaredType ReadDeclaredType(BinaryType kind) {
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return {.kind = kind, .primitive = in_.Get<Primitive>()};
      case BinaryType::String: return {.kind = kind, .name = kStringType};
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray: return {.kind = kind};
      case BinaryType::SystemClass:
      case BinaryType::Class: {
        const std::string_view name = in_.Text();
        if (kind == BinaryType::Class) in_.Get<int32_t>();  // Its library.
        return {.kind = kind, .name = name};
      }
    }
    throw Error("Unknown member type");
  }

  const ClassLayout& ReadLayout(Record record, int32_t id) {
    ClassLayout layout{.name = in_.Text()};
    const size_t count = in_.Count();
    // Charged before the loops, so a huge count throws before memory is taken for it.
    Spend(sizeof layout + count * (sizeof(std::string_view) + sizeof(DeclaredType)));
    for (size_t i = 0; i < count; ++i) layout.memberNames.push_back(in_.Text());
    // Take runs once, before the loop body, so the cursor already stands behind all the codes when
    // ReadDeclaredType reads the details that belong to each of them.
    for (const char kind : in_.Take(count)) layout.memberTypes.push_back(ReadDeclaredType(BinaryType(kind)));
    if (record == Record::ClassWithMembersAndTypes) in_.Get<int32_t>();  // Its library.

    // Stored under the id of the object that brings it, by which a later ClassWithId names it.
    const auto [entry, isNew] = layouts_.emplace(id, std::move(layout));
    if (!isNew) throw Error("An id is used twice");
    return entry->second;
  }

  const ClassLayout& KnownLayout(int32_t id) const {
    const auto entry = layouts_.find(id);
    if (entry == layouts_.end()) throw Error("An object names a class that was not described");
    return entry->second;
  }

  Node ReadObject(const ClassLayout& layout, int depth) {
    Spend(layout.memberTypes.size() * sizeof(Node));
    Node object{.kind = Kind::Object, .layout = &layout};
    object.children.reserve(layout.memberTypes.size());
    for (const DeclaredType& type : layout.memberTypes) {
      // A primitive member has no record code or id before it, just its bytes.
      const bool bare = type.kind == BinaryType::Primitive;
      object.children.push_back(bare ? ReadPrimitive(type.primitive) : ReadRecord(NextRecord(), depth + 1));
    }
    return object;
  }

  Node ReadPrimitive(Primitive type) {
    return {.kind = Kind::Primitive, .primitive = type, .bytes = in_.Primitives(type, 1)};
  }

  Node ReadPrimitiveArray(Primitive type, size_t length) {
    return {.kind = Kind::PrimitiveArray, .primitive = type, .bytes = in_.Primitives(type, length)};
  }

  Node ReadBinaryArray(int depth) {
    if (in_.Get<ArrayShape>() > ArrayShape::Jagged || in_.Count() != 1) {
      throw Error("Only arrays of one dimension are supported");
    }
    const size_t length = in_.Count();
    const DeclaredType item = ReadDeclaredType(in_.Get<BinaryType>());
    if (item.kind == BinaryType::Primitive) return ReadPrimitiveArray(item.primitive, length);
    return ReadArray(item.name, length, depth);
  }

  Node ReadArray(std::string_view itemType, size_t length, int depth) {
    // Paid for in full before the items grow, as a null run of five bytes can claim two billion of
    // them.
    Spend(length * sizeof(Node));
    Node array{.kind = Kind::Array, .bytes = itemType};
    std::vector<Node>& items = array.children;
    while (items.size() < length) {
      const Record record = NextRecord();
      if (record == Record::ShortNullRun || record == Record::NullRun) {
        const size_t run = record == Record::NullRun ? in_.Count() : in_.Get<uint8_t>();
        // With a length of 5 and 3 items read, a run of 2 fits and a run of 3 throws.
        if (run > length - items.size()) throw Error("A run of nulls passes the end of its array");
        items.resize(items.size() + run);
      } else {
        items.push_back(ReadRecord(record, depth + 1));
      }
    }
    return array;
  }

  const Node& Target(int32_t id) const {
    const auto entry = nodes_.find(id);
    if (entry == nodes_.end()) throw Error("A reference leads nowhere");
    return entry->second;
  }

  Value Build(const Node& node, int depth) {
    if (depth > kMaxDepth) throw Error("Objects are nested too deeply, or in a circle");
    // Paid again at each visit, because shared targets multiply: if each of 30 objects refers
    // twice to the next, the tree has about a billion values.
    Spend(sizeof(Member) + node.bytes.size());
    switch (node.kind) {
      case Kind::Null: break;
      // The depth stays the same, since nodes_ holds definitions and never another reference, so
      // this is a single step. A circle still ends, because objects and arrays add a level.
      case Kind::Reference: return Build(Target(node.target), depth);
      case Kind::Primitive: return BuildPrimitive(node);
      case Kind::PrimitiveArray: return BuildPrimitiveArray(node);
      case Kind::Text: return std::string(node.bytes);
      case Kind::Object: return BuildObject(node, depth);
      case Kind::Array: return BuildArray(node, depth);
    }
    return {};
  }

  static Value BuildPrimitive(const Node& node) {
    switch (node.primitive) {
      case Primitive::Boolean: return node.bytes[0] != 0;
      case Primitive::Int32: return Cursor(node.bytes).Get<int32_t>();
      case Primitive::Single: return Cursor(node.bytes).Get<float>();
      // The other types were read to keep the cursor in step, but give an empty value.
      default: return {};
    }
  }

  static Value BuildPrimitiveArray(const Node& node) {
    if (node.primitive == Primitive::Boolean) return std::vector<bool>(node.bytes.begin(), node.bytes.end());
    if (node.primitive != Primitive::Int32) return {};
    std::vector<int32_t> numbers(node.bytes.size() / sizeof(int32_t));
    // Primitives took four bytes for each number, so 12 bytes fill exactly 3 numbers.
    std::copy(node.bytes.begin(), node.bytes.end(), reinterpret_cast<char*>(numbers.data()));
    return numbers;
  }

  Object BuildObject(const Node& node, int depth) {
    // The layout holds the names once, but they are copied into every object built, so each object
    // pays for them.
    Spend(node.layout->name.size());
    Object object{.type = std::string(node.layout->name)};
    for (size_t i = 0; i < node.children.size(); ++i) {
      const std::string_view name = node.layout->memberNames[i];
      Spend(name.size());
      object.members.push_back({std::string(name), Build(node.children[i], depth + 1)});
    }
    return object;
  }

  Array BuildArray(const Node& node, int depth) {
    // For an array, bytes is the name of the item type, which Build has already paid for.
    Array array{.itemType = std::string(node.bytes)};
    for (const Node& item : node.children) array.items.push_back(Build(item, depth + 1));
    return array;
  }

  Cursor in_;
  size_t allowance_;
  std::map<int32_t, Node> nodes_;
  std::map<int32_t, ClassLayout> layouts_;
};

}  // namespace

Value Read(std::string_view bytes) { return Reader(bytes).ReadMessage(); }

}  // namespace tavomi::nrbf
