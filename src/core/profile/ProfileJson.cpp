/*
 * Shows a profile as JSON and sets single members from JSON, under the names in ForEachMember. The
 * library calls to_json and from_json below for the records inside LangData, which brings them
 * back to the same helpers. A new value is converted and checked in full before it is assigned, so
 * a failure leaves the profile as it was.
 */
#include "core/profile/ProfileJson.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/profile/ProfileMembers.h"

namespace tavomi {
namespace {

using nlohmann::json;

json RecordToJson(const auto& record) {
  json object = json::object();
  ForEachMember(record, [&](const char* name, const auto& value) { object[name] = value; });
  return object;
}

/// The library would quietly turn true or 1.5 into an integer, and cut a long array short.
template <class T>
T Exactly(const json& value) {
  T converted = value.get<T>();
  const bool mayDiffer = std::is_same_v<T, float> || std::is_same_v<T, std::vector<LangScoreData>>;
  // Writing the result back must give the input again: true becomes 1 and 1.5 becomes 1, so both
  // are refused for an int. Floats are exempt because 0.1 changes when narrowed, and language
  // lists because their input may name just some of the members.
  if (!mayDiffer && json(converted) != value)
    throw std::invalid_argument(value.dump() + " does not fit this member");
  return converted;
}

void SetRecordMember(auto& record, std::string_view name, const json& value) {
  bool found = false;
  ForEachMember(record, [&]<class T>(const char* member, T& target) {
    if (member != name) return;
    target = Exactly<T>(value);
    found = true;
  });
  if (!found) throw std::invalid_argument(fmt::format("there is no member \"{}\"", name));
}

}  // namespace

// The library finds these two by their names.
static void to_json(json& object, const LangScoreData& scores) { object = RecordToJson(scores); }

static void from_json(const json& object, LangScoreData& scores) {
  // Members that the JSON leaves out keep the record's initial values; an unknown name throws.
  for (const auto& [name, value] : object.items()) SetRecordMember(scores, name, value);
}

json ToJson(const TavomiData& profile) { return RecordToJson(profile); }

void SetMember(TavomiData& profile, std::string_view name, const json& value) {
  try {
    // The library's own exceptions are turned into std::invalid_argument, so callers have one type
    // to catch.
    SetRecordMember(profile, name, value);
  } catch (const json::exception&) {
    throw std::invalid_argument(value.dump() + " does not fit this member");
  }
}

}  // namespace tavomi
