/*
 * Names the byte codes that mark records, member types and primitives in a stream, and the version
 * that the reader accepts. The numbers are part of the format, so changing one makes existing
 * streams unreadable.
 */
#pragma once

#include <bit>
#include <cstdint>

/// The format's own codes, shared by the reader and the writer.
namespace tavomi::nrbf {

// An int32_t of 300 lies in the stream as 2C 01 00 00, just as such a machine holds it.
static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class Record : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  BinaryArray = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The reader compares with >, so the shapes it accepts must stay the lowest.
enum class ArrayShape : uint8_t { Single = 0, Jagged = 1 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

}  // namespace tavomi::nrbf
