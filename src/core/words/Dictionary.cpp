#include "core/words/Dictionary.h"

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace tavomi {
namespace {

using nrbf::Null;
using nrbf::Object;

constexpr char kFilterType[] = "BloomFilter.Filter`1";
constexpr char kHashMethod[] = "hashString";

std::string OverText(std::string_view generic) { return nrbf::GenericType(generic, nrbf::kStringType); }

/// The format's standard way of naming a static method: here the secondary hash.
Object HashDelegate() {
  constexpr char kEntryType[] = "System.DelegateSerializationHolder+DelegateEntry";
  constexpr int32_t kMethodMember = 8;
  const Object entry{kEntryType,
                     {{"type", OverText("BloomFilter.Filter`1+HashFunction")},
                      {"assembly", nrbf::kGameLibrary},
                      {"target", Null{}},
                      {"targetTypeAssembly", nrbf::kGameLibrary},
                      {"targetTypeName", OverText(kFilterType)},
                      {"methodName", kHashMethod},
                      {"delegateEntry", Null{kEntryType}}}};
  const Object method{"System.Reflection.MemberInfoSerializationHolder",
                      {{"Name", kHashMethod},
                       {"AssemblyName", nrbf::kGameLibrary},
                       {"ClassName", OverText(kFilterType)},
                       {"Signature", "Int32 hashString(System.String)"},
                       {"Signature2", "System.Int32 hashString(System.String)"},
                       {"MemberType", kMethodMember},
                       {"GenericArguments", Null{"System.Type[]"}}}};
  return {"System.DelegateSerializationHolder", {{"Delegate", entry}, {"method0", method}}};
}

}  // namespace

Dictionary ReadDictionary(std::string_view bytes) {
  nrbf::Value root = nrbf::Read(bytes);
  const Object& filter = root.AsObject(kFilterType);
  const Object& hash = filter["getHashSecondary"].AsObject()["Delegate"].AsObject();
  if (filter.type.find("[[System.String,") == std::string::npos ||
      hash["methodName"].AsText() != kHashMethod) {
    throw nrbf::Error("The filter is not one over text");
  }
  const int32_t k = filter["hashFunctionCount"].AsInt(),
                m = filter["hashBits"].AsObject()["m_length"].AsInt();
  return {BloomFilter::BitArray(m, std::move(root).TakeInts({"hashBits", "m_array"})), k};
}

std::string WriteDictionary(const Dictionary& dictionary) {
  const BloomFilter::BitArray& bits = dictionary.hashBits();
  return nrbf::Write(
      {OverText(kFilterType),
       {{"hashFunctionCount", dictionary.hashFunctionCount()},
        {"hashBits", Object{"System.Collections.BitArray",
                            {{"m_array", bits.Words()}, {"m_length", bits.Length()}, {"_version", 0}}}},
        {"getHashSecondary", HashDelegate()}}});
}

}  // namespace tavomi
