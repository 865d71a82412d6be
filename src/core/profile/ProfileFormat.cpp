/*
 * Turns a profile into a tree of nrbf values and back. Both directions walk ForEachMember, so they
 * share one list of names, and the type of each member picks the Pack or Unpack overload. The list
 * of languages leads back into PackRecord and UnpackRecord for its items. Reading starts from the
 * defaults, overwrites what is stored and clamps the result last.
 */
#include "core/profile/ProfileFormat.h"

#include "core/profile/ProfileMembers.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"

namespace tavomi {
namespace {

using nrbf::Value;

constexpr char kProfileType[] = "TavomiData";
constexpr char kScoresType[] = "LangScoreData";
constexpr char kItemCodeType[] = "StoreItemCode";

// Declared ahead because the overloads for lists of records call these, while these call the
// overloads.
nrbf::Object PackRecord(const char* type, const auto& record);
void UnpackRecord(const nrbf::Object& object, auto& record);

// Takes the types that a Value can hold directly. For the types named below, the non-template
// overloads win.
Value Pack(const auto& plain) { return plain; }
Value Pack(LangCode lang) { return static_cast<int>(lang); }
Value Pack(const TavomiData::BadgeFlags& flags) { return std::vector<bool>(flags.begin(), flags.end()); }

Value Pack(const std::vector<LangScoreData>& languages) {
  std::vector<Value> items;
  items.reserve(languages.size());
  for (const LangScoreData& scores : languages) items.emplace_back(PackRecord(kScoresType, scores));
  return nrbf::MakeList(kScoresType, std::move(items));
}

Value Pack(const std::vector<StoreItemCode>& codes) {
  std::vector<Value> items;
  items.reserve(codes.size());
  for (const StoreItemCode code : codes)
    items.push_back(nrbf::MakeEnum(kItemCodeType, static_cast<int>(code)));
  return nrbf::MakeList(kItemCodeType, std::move(items));
}

nrbf::Object PackRecord(const char* type, const auto& record) {
  nrbf::Object object{type};
  ForEachMember(record, [&](const char* name, const auto& value) {
    // Members are added in visiting order, which thereby becomes their order in the file.
    object.members.push_back({name, Pack(value)});
  });
  return object;
}

void Unpack(const Value& value, bool& flag) { flag = value.AsBool(); }
void Unpack(const Value& value, int& number) { number = value.AsInt(); }
void Unpack(const Value& value, float& number) { number = value.AsFloat(); }
void Unpack(const Value& value, std::string& text) { text = value.AsText(); }
void Unpack(const Value& value, LangCode& lang) { lang = LangCode{value.AsInt()}; }

void Unpack(const Value& value, TavomiData::BadgeFlags& flags) {
  const std::vector<bool>& stored = value.AsBools();
  // Badges beyond the stored list become false, even where the defaults had them set; surplus
  // stored flags are ignored. With 3 stored flags, index 3 and up are false.
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = i < stored.size() && stored[i];
}

void Unpack(const Value& value, std::vector<LangScoreData>& languages) {
  languages.clear();
  for (const Value& item : nrbf::ListItems(value)) {
    // Null items are dropped. Others start as a fresh record, so members they lack keep that
    // record's initial values.
    if (!item.IsNull()) UnpackRecord(item.AsObject(kScoresType), languages.emplace_back());
  }
}

void Unpack(const Value& value, std::vector<StoreItemCode>& codes) {
  codes.clear();
  for (const Value& item : nrbf::ListItems(value)) codes.push_back(StoreItemCode{nrbf::EnumNumber(item)});
}

void UnpackRecord(const nrbf::Object& object, auto& record) {
  ForEachMember(record, [&](const char* name, auto& target) {
    // A missing or null member leaves the target untouched, which is how the defaults show
    // through.
    if (const Value* value = object.Find(name); value && !value->IsNull()) Unpack(*value, target);
  });
}

}  // namespace

std::string WriteProfile(const TavomiData& profile) { return nrbf::Write(PackRecord(kProfileType, profile)); }

TavomiData ReadProfile(std::string_view bytes, TavomiData defaults) {
  UnpackRecord(nrbf::Read(bytes).AsObject(kProfileType), defaults);
  // Stored figures are taken over as they are, so the limits must be applied after unpacking.
  defaults.Clamp();
  return defaults;
}

}  // namespace tavomi
